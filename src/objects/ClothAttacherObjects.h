#pragma once
// A folded cloth (a bed sheet folded on a shelf): dropped on a bed sheet it swaps patterns with
// it and falls to the nearest floor; dropped elsewhere it settles on a free point or in an area
// around it or below it, or on the floor, and goes back where it started when nothing takes it.
#include <memory>
#include <string>
#include <vector>

#include "core/interaction/Interactable.h"

namespace mh {

class BedSheetChanger;
class Sprite;
class SpriteRenderer;

class ClothAttacherObjects : public Interactable {
 public:
  static constexpr const char* kTypeName = "ClothAttacherObjects";
  static void describe(Fields<ClothAttacherObjects>& f);

  // Scene data: the folded look of each pattern, and the tag of the sheets it applies to.
  std::vector<std::shared_ptr<const Sprite>> arrayOfFoldedTextures;
  int currentIndexHolding = 0;
  std::string targetObjectTag;

  // Run time.
  Ref<SpriteRenderer> mySpriteRenderer;

  void start() override;
  void InteractedWith() override;

  // Falls onto the nearest "Ground" object of the scene (anywhere, not only below), then sorts by
  // its height; without any ground it stays and sorts where it is.
  void GoToGround();
  // Carries pattern `index`: its folded look, with a collider fitted to that look, as a swap
  // leaves it (an index without a look keeps the picture but is carried all the same).
  void HoldPattern(int index);

 private:
  void swapPatternsWith(BedSheetChanger& sheet);
  // A collider taken for new: its size and centre are those of the sprite now shown.
  void fitColliderToSprite();
  bool settleAround(Collider2D& collider, PlacingObjectData& area);
  bool settleBelow(const Collider2D& collider, PlacingObjectData& area);
  void settleOnPoint(PlacingObjectData& area, Transform& point);
  void settleInArea(PlacingObjectData& area);
  // An area that sends what lands on it home: the cloth shrinks away, then grows back at home.
  void shrinkAndGoHome();
};

}  // namespace mh
