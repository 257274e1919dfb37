#pragma once
// The scene's sound-effect service: one source for short effects that may overlap and one for a
// single looping sound.
#include <memory>

#include "platform/scene/Component.h"

namespace mh {

class AudioClip;
class AudioSource;
template <class C>
class Fields;

class SoundManager : public Component {
 public:
  static constexpr const char* kTypeName = "SoundManager";
  static void describe(Fields<SoundManager>& f);

  static inline Ref<SoundManager> instance;

  Ref<AudioSource> effectSource;
  Ref<AudioSource> loopSource;
  std::shared_ptr<const AudioClip> buttonClick;

  void awake() override;

  void PlayEffect(const std::shared_ptr<const AudioClip>& x);
  void PlayLoop(const std::shared_ptr<const AudioClip>& x);
  void StopLoop();
};

}  // namespace mh
