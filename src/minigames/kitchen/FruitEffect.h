#pragma once
// The juicer's fruit slot, on the jug: a fruit dropped in shows as the juicer's own picture of
// it ("Fruits"), which pops up under the opened lid, drops into the jug and turns into juice
// there. The slot takes nothing more until the juice has been poured.
#include <string>

#include "minigames/kitchen/PlacedReaction.h"

namespace mh {

template <class C>
class Fields;

class FruitEffect : public PlacedReaction {
 public:
  static constexpr const char* kTypeName = "FruitEffect";
  static void describe(Fields<FruitEffect>& f);

  static constexpr const char* kPictureName = "Fruits";
  static constexpr const char* kLidName = "JuicerMachineJugLid";
  // The two fruits the juicer has pictures of, and the pictures.
  static constexpr const char* kFoodName = "Frige_Food18";
  static constexpr const char* kFoodPicture = "KitchenMiniGame/Frige_Food (2)";
  static constexpr const char* kVegetableName = "Vegetable1";
  static constexpr const char* kVegetablePicture = "KitchenMiniGame/Frige_Vegetable (10)";
  // The jug's children: the fruit going in, and the juice.
  static constexpr int kFruitChild = 5;
  static constexpr int kJuiceChild = 6;

  void StartEffect(Transform* parentX) override;

 private:
  void showPictureOf(const GameObject& item, GameObject& picture);
  void dropIntoTheJug(GameObject& picture);
  void turnIntoJuice();
};

}  // namespace mh
