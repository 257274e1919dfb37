#pragma once
// The door of a room that leads on: a tap on the closed door opens it (with its sound) and shows
// the Next button, a tap on the open door closes it again. Next saves the room, closes the curtain
// and, two seconds later, loads the door's next scene; pressed again, it does nothing.
#include <memory>
#include <string>

#include "platform/core/LogOnce.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace mh {

class AudioClip;
class Button;
template <class C>
class Fields;

class DoorScripts : public Component {
 public:
  static constexpr const char* kTypeName = "DoorScripts";
  static void describe(Fields<DoorScripts>& f);

  // Scene data.
  Ref<GameObject> openDoor;
  Ref<GameObject> closeDoor;
  Ref<Button> nextButton;
  std::string nextSceneName;
  std::shared_ptr<const AudioClip> openingSound;
  std::shared_ptr<const AudioClip> closingSound;

  void onEnable() override;
  void onDisable() override;
  void start() override;

  void OnMouseDown(Vec3 mousePosition);
  void lockTheDoor();
  void openTheDoor();
  // Next has been pressed: the room is on its way out.
  bool isLeaving() const { return stop; }

 private:
  void GoToNextScene();
  Routine loadNextSceneAfterTheCurtain();
  void playThroughSoundManager(const std::shared_ptr<const AudioClip>& clip);

  bool stop = false;
  LogOnce notes_;
};

}  // namespace mh
