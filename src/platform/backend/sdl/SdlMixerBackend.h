#pragma once
// Sound for the window through SDL_mixer. Kept free of SDL headers: the backend class lives in
// the .cpp and the audio system only sees AudioBackend.
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"

namespace mh {

// Opens an audio device (with the SDL audio driver named `driver`, or SDL's choice when empty);
// nothing, with `error` saying why, when none can be opened.
std::unique_ptr<AudioBackend> openSdlMixerBackend(std::string_view driver, std::string& error);

}  // namespace mh
