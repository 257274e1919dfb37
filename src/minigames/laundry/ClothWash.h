#pragma once
// The laundry game's controller, on the scene object "ClothWash": it runs the wash in its fixed
// order, one tween chain a step (the bucket comes in, tips and leaves; the bottles come in, pour
// and leave; the drum spins), points the guide arrow at the next thing to touch, rewards every
// finished step with the celebration, and shows Next once the seventh clean cloth is in the
// basket. The pieces that notice the child's actions (DragCloth, ClothCollider, MachineDoorBtn,
// BasketCloth) call back into it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace mh {

class Sprite;
template <class C>
class Fields;

class ClothWash : public Component {
 public:
  static constexpr const char* kTypeName = "ClothWash";
  static void describe(Fields<ClothWash>& f);

  static constexpr const char* kObjectName = "ClothWash";
  static constexpr const char* kNextSceneName = "Selection";
  static constexpr int kCloths = 7;
  // "Basket" holds six pictures of its own; the seventh clean cloth makes thirteen.
  static constexpr int kFullBasket = 13;

  // True until the step for all clothes in the machine has run.
  bool BaltiM = true;
  // True until the Next button has been shown.
  bool Next = true;
  Ref<GameObject> NextBtn;
  // The clean look of "Cloth" + n at index n - 1, put on when the wash ends (none: they keep
  // the look they came in with).
  std::vector<std::shared_ptr<const Sprite>> arrayOfWashedClothSprites;
  // The knob may be turned.
  static inline bool MachineBtnOn = false;

  // The controller of the running scene, found through its object "ClothWash".
  static ClothWash* find(World& world);

  void start() override;
  void update() override;

  // Points the guide arrow at (pX, pY).
  void downArrow(float pX, float pY);
  // The bucket comes in.
  void ClothSet();
  // The bucket has reached the machine: it tips and fills the drum.
  void BaltiSet();
  // The door has been closed: both bottles come in.
  void ShampooBtlsM();
  // A bottle has reached the inlet: it pours.
  void Shampoo1Set();
  void Shampoo2Set();
  // The knob has turned: the wash.
  void MachineWork();
  // The door has been opened after the wash: the clean clothes can be carried.
  void AgainCloths();
  // Leads on to the room selection; the Next button calls it.
  void NextScene();

  static std::string clothName(int n);

 private:
  Routine ClothD();
  void BaltiBM();
  void ShampooBM();
  void Shampoo2BM();
  void pour(const char* bottle, const char* drops, void (ClothWash::*leave)());
  void sendBottleAway(const char* bottle, Vec2 arrow, std::function<void(ClothWash&)> then);
  void makeClothesDraggable();
  void endTheWash();
};

}  // namespace mh
