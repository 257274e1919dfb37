#pragma once
// The question the back key asks on the menu: leave the game? Yes quits, No goes back to the
// menu with its Play button. It opens once however long the key is held, and only for a press
// made on the menu: a press that led here from the room selection does not ask at once.
#include <memory>

#include "platform/scene/Component.h"

namespace mh {

class AudioClip;
class AudioSource;
template <class C>
class Fields;

class ExitPopUp : public Component {
 public:
  static constexpr const char* kTypeName = "ExitPopUp";
  static void describe(Fields<ExitPopUp>& f);

  // Scene data.
  Ref<GameObject> ExitPopBg;
  Ref<GameObject> playOfMainPage;
  Ref<GameObject> rateOfMainPage;
  Ref<GameObject> blackTexture;
  Ref<GameObject> PrivacyOfMainPage;
  Ref<GameObject> PrivacyPanel;
  Ref<AudioSource> buttonAudioSource;
  std::shared_ptr<const AudioClip> buttonClickSound;

  void start() override;
  void update() override;

  // Leaves the game.
  void YesButton();
  // Stays: the confirmation goes and the menu's buttons come back.
  void NoButton();

 private:
  void click();

  // The back key was already down when the menu came: that press belongs to the screen before.
  bool pressFromBefore_ = false;
};

}  // namespace mh
