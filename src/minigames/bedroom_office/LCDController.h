#pragma once
// The office's computer ("Camputer"): each click lights its screen ("ComputerScreen") and shows
// the next of its four pictures, round and round, with the click sound "Up4".
#include <memory>
#include <vector>

#include "core/camera/CameraHold.h"
#include "platform/scene/Component.h"

namespace mh {

class Sprite;
template <class C>
class Fields;

class LCDController : public Component {
 public:
  static constexpr const char* kTypeName = "LCDController";
  static void describe(Fields<LCDController>& f);

  // The screen's pictures, at least four.
  std::vector<std::shared_ptr<const Sprite>> texture;
  // The picture the next click shows, 0 to 3.
  int count = 0;

  static constexpr int kPictures = 4;

  void onPointerDown() override;
  void onPointerUp() override;
  void onPointerClick() override;
  void onDisable() override;

 private:
  CameraHold hold_;
};

}  // namespace mh
