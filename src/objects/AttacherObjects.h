#pragma once
// An object tied to a fixed point by a visible thread (a toy on a string). While it is dragged
// the thread follows it; let go, it snaps onto a free point of one of its placing regions around
// it, or glides back to where it started.
#include <memory>

#include "core/interaction/Interactable.h"
#include "platform/core/Math.h"

namespace mh {

class SceneTemplate;
class ThreadRenderer;
template <class C>
class Fields;

class AttacherObjects : public Interactable {
 public:
  static constexpr const char* kTypeName = "AttacherObjects";
  static void describe(Fields<AttacherObjects>& f);

  // Scene data. The runtime draws lines in plain colours, so the thread's look is its colour
  // and width.
  Ref<Transform> startingStaticPoint;
  Ref<Transform> endingMovingPoint;
  std::shared_ptr<const SceneTemplate> ThreadTemplate;
  Color threadColor{};
  float threadWidth = 0.05f;

  // Run time.
  Ref<ThreadRenderer> threadUsing;
  Ref<Transform> endPoint;
  Vec3 initialPosition{0, 0, 0};

  void onEnable() override;
  void start() override;
  void lateUpdate() override;

  void InteractedWith() override;
  // Back to where it started: its first parent, scale and rotation, gliding there.
  void ResetAttacherObject();

 private:
  void makeThread();
  bool settleInRegion(Collider2D& collider, PlacingObjectData& region);
  void keepThreadBehind();
};

}  // namespace mh
