#pragma once
// A way onto the farm that needs no reading: a gate, a signpost or a picture on a map that a
// child taps to visit one of the farm scenes. The visit goes through the loading screen with the
// loading table's number, so every farm scene is reached past the bar. A UI button may call
// "Open" too (its click target and method).
#include <memory>

#include "core/camera/CameraHold.h"
#include "platform/scene/Component.h"

namespace mh {

class AudioClip;
template <class C>
class Fields;

class FarmGate : public Component {
 public:
  static constexpr const char* kTypeName = "FarmGate";
  static void describe(Fields<FarmGate>& f);

  // The loading table's number of the scene behind the gate (2: the crop field).
  int sceneNumber = 2;
  std::shared_ptr<const AudioClip> tappingSound;

  // Plays the gate's sound, saves the scene it stands in (when it has a saver) and leaves for
  // its scene through the loading screen.
  void Open();

  void onPointerDown() override { hold_.take(); }
  void onPointerUp() override { hold_.giveBack(); }
  void onPointerClick() override { Open(); }
  void onDisable() override { hold_.giveBack(); }

 private:
  CameraHold hold_;
  bool opened_ = false;
};

}  // namespace mh
