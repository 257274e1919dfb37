#pragma once
// The home screen: its title comes in (the title board, the buttons, the animals bouncing onto
// the meadow, then a bird flying to the chimney), and its buttons lead on: Play to the room
// selection, the star to the store page (past the parental gate), the grown-ups' button to the
// privacy panel. `ExitIsOk` says whether the back key may ask to leave the game.
#include <string_view>

#include "platform/core/LogOnce.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace mh {

template <class C>
class Fields;

class MainMenu : public Component {
 public:
  static constexpr const char* kTypeName = "MainMenu";
  static void describe(Fields<MainMenu>& f);

  static constexpr std::string_view kSceneName = "MainMenu";
  static constexpr std::string_view kSelectionScene = "Selection";
  // The aspect every screen of the house is laid out for (85:48), whatever the display's shape.
  static constexpr float kCameraAspect = 1.7708334f;

  // Scene data.
  Ref<GameObject> PrivacyPolicyPanal;
  Ref<GameObject> MainBtnsObject;

  static inline bool ExitIsOk = false;

  void start() override;

  // Goes to the room selection.
  void Play();
  // Opens the privacy panel; the back key leaves the game alone while it is open.
  void PrivacyBtn();
  // Closes the privacy panel.
  void PrivacyOkBtn();
  // Opens the game's store page, once a grown-up has passed the gate.
  void RateUs();

 private:
  Routine titleAnimation();
  void bounceInTheAnimals();
  void flyTheBird();
  void enableAnimatorOf(GameObject* object, std::string_view name);
  GameObject* titleObject(std::string_view name);

  LogOnce notes_;
};

}  // namespace mh
