#pragma once
// A tyre swing that sways when pushed: to 10 degrees, back past the middle to -10, then settles
// upright with a springy wobble, 1.8 s in all. Pushes during the sway are ignored, so a child
// hammering on it gets one whole swing rather than a jitter.
#include <cstddef>

#include "core/camera/CameraHold.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class TyreAnim : public Component {
 public:
  static constexpr const char* kTypeName = "TyreAnim";
  static void describe(Fields<TyreAnim>& f);

  // True while the tyre can be pushed.
  bool press = true;

  void onPointerDown() override;
  void onPointerUp() override;
  void onDisable() override;

 private:
  // Turns through leg `index`, then the next; after the last the tyre can be pushed again.
  void swing(std::size_t index);
  CameraHold hold_;
};

}  // namespace mh
