// The cast in the kitchen: a character seated at the table with the apple in her hand and
// another on the floor are where the child left them after leaving the room and coming back, and
// one dressed at the mirror and put back into the bar wears that outfit on the next visit.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "characters/CharacterBarController.h"
#include "characters/CharacterFixture.h"
#include "characters/CharacterManager.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneManager.h"

namespace mh::test {
namespace {

class KitchenCharacters : public CharacterTest {
 protected:
  void visit() {
    loadKitchen();
    wait(1.6f);  // the curtain, and a saved room put back one second in
  }
  // Out of the bar straight up, so the others in it do not step aside, then across.
  void takeOut(Vec3 from, Vec3 to) {
    press(from);
    moveTo({from.x, -1.5f, 0});
    for (int i = 1; i <= 6; ++i) moveTo(Vec3(from.x, -1.5f, 0) + (to - Vec3(from.x, -1.5f, 0)) * (static_cast<float>(i) / 6.0f));
    release();
    settle();
  }
  // Wherever it stands.
  CharacterManager& named(std::string_view name) {
    for (CharacterManager* c : world.findComponents<CharacterManager>(true))
      if (c->gameObject().name() == name) return *c;
    throw std::runtime_error("no character " + std::string(name));
  }
};

TEST_F(KitchenCharacters, SeatedHoldingAndStandingTheyComeBackAsLeft) {
  visit();
  openBar();
  // Mum (third point) onto the chair at the table's left end, the apple into her hand, Dad
  // (fourth point) onto the floor.
  takeOut({-1.2f, -3.2f, 0}, {2.3f, -0.5f, 0});

  const Vec3 hand = object("Kitchen/ChairLeft/Seat/Mum/Bones/Hips/Torso/LeftArm_1/LeftArm_3/LeftHand/LeftGrip").transform().position();
  drag(object("Kitchen/Table/Plate/Point1/Apple").transform().position() + Vec3(0, 0.2f, 0), hand + Vec3(0, 0.2f, 0));
  settle();
  takeOut({0.2f, -3.2f, 0}, {-1.0f, -2.1f, 0});
  ASSERT_NE(ObjectPath::resolve(world, "Kitchen/ChairLeft/Seat/Mum/Bones/Hips/Torso/LeftArm_1/LeftArm_3/LeftHand/LeftGrip/Apple"), nullptr);
  const Vec3 dadAt = object("Dad").transform().position();
  ASSERT_TRUE(StateSaverAndLoader::instance->SaveTheState());

  visit();
  CharacterManager& mum = character("Kitchen/ChairLeft/Seat/Mum");
  EXPECT_EQ(mum.getComponent<Animator>()->currentState(), "Sit") << "seated again, not standing on the chair";
  EXPECT_NE(ObjectPath::resolve(world, "Kitchen/ChairLeft/Seat/Mum/Bones/Hips/Torso/LeftArm_1/LeftArm_3/LeftHand/LeftGrip/Apple"),
            nullptr)
      << "the apple still in her hand";
  EXPECT_NEAR(glm::distance(object("Dad").transform().position(), dadAt), 0.0f, 1e-3f) << "Dad where he stood";
  CharacterManager& grandma = character("Characters/CharacterBar/Point1/Grandma");
  EXPECT_FALSE(grandma.isAllowToDrag) << "the bar is closed again";
  EXPECT_EQ(grandma.transform().find("SpriteMeshes/Body")->gameObject().getComponent<Renderer>()->sortingLayerName(),
            "Character_Layer");
}

TEST_F(KitchenCharacters, DressedAtTheMirrorAndPutBackIntoTheBarDadKeepsHisOutfitToTheNextVisit) {
  visit();
  openBar();
  // Dad (fourth point) onto the spot below the mirror, a tap on the mirror, and back into the bar.
  takeOut({0.2f, -3.2f, 0}, {-4.5f, -0.4f, 0});
  press({-4.6f, 1.7f, 0});
  release();
  wait(1.0f);
  press({-4.5f, 0.4f, 0});
  moveTo({-2.0f, -1.5f, 0});
  moveTo({0.2f, -1.1f, 0});
  release();
  settle();
  CharacterManager& dad = named("Dad");
  ASSERT_EQ(ObjectPath::of(dad.transform().parent()->gameObject()).rfind("Characters/CharacterBar/Point", 0), 0u);
  ASSERT_EQ(dad.shownLook(), 1) << "his second outfit";

  // Out through the door: it opens, and its Next button saves the kitchen on the way out.
  const Vec3 door = object("Door").transform().position();
  world.mainCamera()->transform().setPosition({door.x, 0, -10});
  world.frame(kFrame);
  press(door + Vec3(0, 0.1f, 0));
  release();
  wait(0.5f);
  pressScreen({1360 - 36 - 68, 36 + 68});
  release();
  wait(2.5f);
  ASSERT_EQ(world.scenes().activeSceneName(), "Selection");

  visit();
  CharacterManager& back = named("Dad");
  EXPECT_EQ(ObjectPath::of(back.transform().parent()->gameObject()).rfind("Characters/CharacterBar/Point", 0), 0u);
  EXPECT_EQ(back.shownLook(), 1) << "still in his second outfit";
  EXPECT_EQ(back.currentDressNumber, 1);
  EXPECT_FALSE(back.arrayOfDress[0]->activeSelf());
}

TEST_F(KitchenCharacters, OneStillInTheHandWhenTheBackKeyLeavesComesBackWhereItWasTaken) {
  // Dad out of the bar and Mum off her chair, each still held when the back key is pressed: Dad
  // back into a free point of the closed bar like the others (his own was taken by the Girl, who
  // stepped aside), Mum on her chair again.
  for (const bool fromTheBar : {true, false}) {
    SCOPED_TRACE(fromTheBar ? "taken from the bar" : "taken from the chair");
    visit();
    openBar();
    if (!fromTheBar) takeOut({-1.2f, -3.2f, 0}, {2.3f, -0.5f, 0});
    press(fromTheBar ? Vec3(0.2f, -3.2f, 0) : object("Kitchen/ChairLeft/Seat/Mum").transform().position() + Vec3(0, 0.6f, 0));
    moveTo({1.0f, -3.1f, 0});  // along the bar, where the others step aside
    wait(0.5f);
    world.input().pushKey(Key::Escape, true);
    wait(0.1f);
    world.input().pushKey(Key::Escape, false);
    release();
    wait(2.0f);
    ASSERT_EQ(world.scenes().activeSceneName(), "Selection");

    visit();
    openBar();
    std::set<const Transform*> points;
    for (CharacterManager* c : world.findComponents<CharacterManager>(true)) {
      const std::string at = ObjectPath::of(c->gameObject());
      if (c->gameObject().name() == "Mum" && !fromTheBar) {
        EXPECT_EQ(at, "Kitchen/ChairLeft/Seat/Mum") << "on her chair again";
        continue;
      }
      EXPECT_EQ(at.rfind("Characters/CharacterBar/Point", 0), 0u) << at;
      EXPECT_TRUE(points.insert(c->transform().parent()).second) << at << " shares its point";
      EXPECT_TRUE(c->isAllowToDrag) << at;
      EXPECT_NEAR(c->transform().localScale().x, theBar().CharacterScalingUpFactor, 1e-4f) << at << " at the bar's size";
      EXPECT_EQ(c->transform().find("SpriteMeshes/Body")->gameObject().getComponent<Renderer>()->sortingLayerName(),
                "Character_Layer")
          << at << " drawn in front of the bar";
    }
    for (const auto& saved : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(saved.path());
  }
}

}  // namespace
}  // namespace mh::test
