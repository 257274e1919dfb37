#pragma once
// The bedroom's television remote ("TVRemote") and its lamp ("Lemp"). A click on the remote
// switches the television on ("TV1") and shows the next of its six pictures on "Chartr", round
// and round; it never switches it off. A click on the lamp turns its light ("LemoLight") on or
// off. Both click with the sound "Up4".
#include <memory>
#include <vector>

#include "core/camera/CameraHold.h"
#include "platform/scene/Component.h"

namespace mh {

class Sprite;
template <class C>
class Fields;

class TVController : public Component {
 public:
  static constexpr const char* kTypeName = "TVController";
  static void describe(Fields<TVController>& f);

  // The television's pictures, at least six.
  std::vector<std::shared_ptr<const Sprite>> texture;
  // The picture the next click shows, 0 to 5.
  int count = 0;
  // 1 while the lamp is on, 0 while it is off.
  int CountLight = 0;

  static constexpr int kPictures = 6;

  void onPointerDown() override;
  void onPointerUp() override;
  void onPointerClick() override;
  void onDisable() override;

 private:
  void nextPicture();
  void switchLight();

  CameraHold hold_;
};

}  // namespace mh
