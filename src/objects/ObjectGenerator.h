#pragma once
// A source of objects (a bread basket, a fruit crate) that hands out one of its prepared
// interactable objects on each tap on its own collider: dropped at a set point, where it
// settles as if let go there, or straight into the finger. It cycles through its objects for
// ever, or runs out and then hands out the reserve it holds as its further children.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace mh {

class AudioClip;
template <class C>
class Fields;

class ObjectGenerator : public Component {
 public:
  static constexpr const char* kTypeName = "ObjectGenerator";
  static void describe(Fields<ObjectGenerator>& f);

  // Scene data.
  std::vector<Ref<GameObject>> arrayOfObjectsHolding;
  bool isObjectToHideAutoAtStart = false;
  Ref<Transform> instantiationPoint;
  bool isGenerateInfinite = true;
  bool isObjectPickWhenClick = false;
  std::shared_ptr<const AudioClip> tappingSound;

  // Run time: the next object to hand out; the room's save keeps it.
  int currentIndexToActive = 0;

  void start() override;
  void onPointerDown() override { HandlePress(); }
  void onPointerUp() override { HandleRelease(); }

  void HandlePress();
  void HandleRelease();

 private:
  void handOutReserve();
  void handOut(GameObject& o);
  Vec3 dropPoint() const;
};

}  // namespace mh
