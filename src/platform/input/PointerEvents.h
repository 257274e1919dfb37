#pragma once
// Sends press, drag, release and click to the components of the topmost collider under the
// pointer. Topmost: highest sorting layer and order of the object's renderers, then the object
// created last. A press over the UI never reaches the world.
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/WorldService.h"

namespace mh {

class Collider2D;
class World;
class GameObject;

class PointerEvents final : public WorldService {
 public:
  void dispatch(World& world);
  // Dispatches at the frame's pointer-event point, before update.
  void onFrame(World& world, FramePhase phase, float dt) override;
  // The collider that would take a press at this world point, if any.
  static Collider2D* topmostAt(World& world, Vec2 worldPoint);
  GameObject* pressedObject() const;

 private:
  Ref<Collider2D> pressed_;
};

}  // namespace mh
