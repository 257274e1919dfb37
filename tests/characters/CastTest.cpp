// The farm family as the rooms get them: the shared cast in its bar, dressed by the wardrobe,
// given the room's places and holding the room's small things.
#include <gtest/gtest.h>

#include "characters/CharacterBarController.h"
#include "characters/CharacterFixture.h"
#include "characters/CharacterManager.h"
#include "characters/Wardrobe.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneManager.h"
#include "platform/skeleton/SpriteMeshRenderer.h"

namespace mh::test {
namespace {

const char* const kCast[] = {"Grandma", "Grandpa", "Mum", "Dad", "Girl", "Boy"};

class CastTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    ASSERT_EQ(world.scenes().loadNow("CharacterDemo"), std::vector<std::string>{});
    world.frame(kFrame);
  }
  static std::string pointOf(int i) { return "Characters/CharacterBar/Point" + std::to_string(i + 1) + "/"; }
  CharacterManager& member(int i) { return character(pointOf(i) + kCast[i]); }
  static const Sprite* look(const CharacterManager& c, std::string_view mesh) {
    return c.transform().find(mesh)->gameObject().getComponent<SpriteMeshRenderer>()->sprite.get();
  }
  // Which outfit is shown: the one number of the outfit the body's sprite comes from.
  static std::string bodyLook(const CharacterManager& c) {
    const std::string& path = look(c, "SpriteMeshes/Body")->path();
    return path.substr(path.find("Outfit"), 7);
  }
};

// What the characters' code and the rooms rely on, for every member of the cast.
TEST_F(CastTest, EveryCharacterHasTheBodyTheCodeAndTheRoomsRelyOn) {
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(kCast[i]);
    CharacterManager& c = member(i);
    EXPECT_TRUE(c.gameObject().compareTag("Character"));
    for (const char* part : {"SpriteMeshes/LeftArm_2", "SpriteMeshes/RightArm_2"})
      EXPECT_NE(c.transform().find(part), nullptr) << part;
    ASSERT_EQ(c.arrayOfHands.size(), 2u);
    for (const Ref<Transform>& hand : c.arrayOfHands) {
      ASSERT_TRUE(hand);
      EXPECT_TRUE(hand->parent()->gameObject().name().ends_with("Arm_3")) << "a hand holder is the first child of an Arm_3";
      ASSERT_EQ(hand->childCount(), 1) << "one grip point";
      EXPECT_NE(hand->child(0)->gameObject().getComponent<Collider2D>(), nullptr);
    }
    EXPECT_GE(c.arrayOfDress.size(), 3u);
    const Animator* animator = c.getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_GE(animator->clips.size(), 4u);
    EXPECT_EQ(animator->clips.front()->name(), "Idle");
    for (const auto& clip : animator->clips) {
      if (clip->name() == "Idle") continue;
      // The sit, lie and wave clips bring an arm in front of the body.
      bool handInFront = false;
      for (const ClipEvent& e : clip->events())
        handInFront = handInFront || (e.function.find("HandSorting") != std::string::npos && e.argument == 1);
      EXPECT_TRUE(handInFront) << clip->name();
    }
  }
}

TEST_F(CastTest, TheRoomGivesItsPlacesToTheCastAndTheCastsHandsToItsThings) {
  for (int i = 0; i < 6; ++i) EXPECT_EQ(member(i).arrayOfAreasToCollideWith.size(), 5u) << kCast[i];
  const Interactable& apple = *object("Room/Table/Plate/Point1/Apple").getComponent<Interactable>();
  EXPECT_EQ(apple.arrayOfAreasToCollideWith.size(), 1u + 12u) << "its plate and every hand";
}

TEST_F(CastTest, TheBarRidesAlongTheBottomOfTheViewAsTheRoomPans) {
  wait(1.0f);
  theBar().OpenPanel();
  wait(1.0f);
  // A drag across the room's wall pans it to the right.
  drag({3, 1, 0}, {-2, 1, 0});
  settle();
  const float cameraX = world.mainCamera()->transform().position().x;
  ASSERT_GT(cameraX, 4.0f);
  EXPECT_NEAR(object("Characters/CharacterBar").transform().position().x, cameraX, 1e-4f);
  EXPECT_NEAR(member(0).transform().position().x, cameraX - 4.0f, 1e-4f) << "Grandma still on the bar's first point";
}

TEST_F(CastTest, TheWardrobeStepsTheCharacterOnItsSpotThroughItsOutfits) {
  Wardrobe& rail = *object("Room/ClothesRail").getComponent<Wardrobe>();
  CharacterManager& mum = member(2);
  rail.DressNext();
  EXPECT_EQ(bodyLook(mum), "Outfit1") << "nobody on the spot: nobody changes";
  mum.transform().setParent(&object("Room/ClothesRail/DressingSpot/Point").transform(), false);
  for (const char* expected : {"Outfit2", "Outfit3", "Outfit1"}) {
    rail.DressNext();
    EXPECT_EQ(bodyLook(mum), expected);
    // The limbs are dressed with the body.
    const std::string arm = look(mum, "SpriteMeshes/LeftArm_2")->path();
    EXPECT_NE(arm.find(expected), std::string::npos) << arm;
  }
  int worn = 0;
  for (const Ref<GameObject>& dress : mum.arrayOfDress) worn += dress->activeSelf() ? 1 : 0;
  EXPECT_EQ(worn, 1);
}

}  // namespace
}  // namespace mh::test
