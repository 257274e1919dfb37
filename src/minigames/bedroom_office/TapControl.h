#pragma once
// A control drawn in the room itself (the fireplace's logs, a puzzle on the wall): a tap on its
// own collider calls a method by name on the components of its target, as a button's wired click
// does, with a sound of its own. The press holds the camera, so the tap does not pan the room.
#include <memory>
#include <string>

#include "core/camera/CameraHold.h"
#include "platform/scene/Component.h"

namespace mh {

class AudioClip;
template <class C>
class Fields;

class TapControl : public Component {
 public:
  static constexpr const char* kTypeName = "TapControl";
  static void describe(Fields<TapControl>& f);

  Ref<GameObject> target;
  std::string method;
  std::shared_ptr<const AudioClip> tappingSound;

  void onPointerDown() override;
  void onPointerUp() override;
  void onPointerClick() override;
  void onDisable() override;

 private:
  CameraHold hold_;
};

}  // namespace mh
