#pragma once
// An egg that wobbles and clucks when touched: a press plays the scene's "Down4" sound and the
// egg's own "EggAnim" animation state.
#include "core/camera/CameraHold.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class EggAnim : public Component {
 public:
  static constexpr const char* kTypeName = "EggAnim";
  static void describe(Fields<EggAnim>& f);

  void onPointerDown() override;
  void onPointerUp() override;
  void onDisable() override;

 private:
  CameraHold hold_;
};

}  // namespace mh
