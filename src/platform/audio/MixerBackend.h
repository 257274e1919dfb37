#pragma once
// Sound on the platform's audio device through a mixer; the SDL backend implements it. The app
// hands the backend to the world's audio system (headless runs hand it the silent one).
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"

namespace mh {

// Opens an audio device (with the audio driver named `driver`, or the platform's choice when
// empty); nothing, with `error` saying why, when none can be opened.
std::unique_ptr<AudioBackend> openMixerBackend(std::string_view driver, std::string& error);

}  // namespace mh
