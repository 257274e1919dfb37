// The washroom as a room of the house: it runs quietly, pans over a background wider than the
// view with floor strips down to its bottom, holds plenty to carry (each thing with its own
// sounds, standing at its height's scale and order), seats the family, remembers what the child
// moved when left by the back key or for the laundry game, and leads to the laundry game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/CharacterBarController.h"
#include "characters/CharacterManager.h"
#include "core/input/MainScript.h"
#include "core/interaction/Interactable.h"
#include "minigames/laundry/WashroomFixture.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"

namespace mh::test {
namespace {

class Washroom : public WashroomTest {
 protected:
  // The log is emptied before the room loads, so complaints made while loading or behind the
  // curtain are caught too.
  void SetUp() override {
    Log::clear();
    WashroomTest::SetUp();
  }
  // What the room holds to carry, the family aside.
  std::vector<Interactable*> roomThings() {
    // The search finds the family as well, since a character's manager is an Interactable; the
    // cast tells them apart.
    std::vector<Interactable*> out;
    for (Interactable* thing : world.findComponents<Interactable>(true))
      if (!dynamic_cast<CharacterManager*>(thing)) out.push_back(thing);
    return out;
  }
  // The key is down for one frame, then up. Leaving may take a while, so frames run until the
  // scene changes, at most 300 of them; if it never does, the caller's check of the active scene
  // fails.
  void pressBackKey() {
    world.input().pushKey(Key::Escape, true);
    world.frame(kFrame);
    world.input().pushKey(Key::Escape, false);
    for (int i = 0; i < 300 && world.scenes().activeSceneName() == "WashroomScene"; ++i) world.frame(kFrame);
  }
};

TEST_F(Washroom, RunsThreeSecondsWithoutAComplaint) {
  wait(3.0f);
  EXPECT_EQ(world.scenes().activeSceneName(), "WashroomScene");
  for (const std::string& line : Log::captured()) {
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
    // Left without its closing bracket, the tag matches both a short and a longer spelling of the
    // warning level.
    EXPECT_EQ(line.find("[warn"), std::string::npos) << line;
  }
}

TEST_F(Washroom, TheBackgroundPansAndTheFloorStripsMeetDownToTheBottomOfTheView) {
  const Bounds b = MainScript::instance->bgTransform->gameObject().getComponent<Renderer>()->bounds();
  EXPECT_NEAR(b.size.y, 8.0f, 0.01f);
  EXPECT_GT(b.size.x, 10.6f + 1.0f) << "wider than the view, so the camera pans";
  std::vector<std::pair<float, float>> strips;  // bottom, top
  for (GameObject* g : world.findAllWithTag("Ground")) {
    const Bounds strip = g->getComponent<Collider2D>()->bounds();
    EXPECT_NEAR(strip.size.x, b.size.x, 0.01f) << g->name();
    strips.push_back({strip.min().y, strip.max().y});
  }
  // Sorted by bottom edge, each strip comes right after the one below it, so its bottom must equal
  // the previous strip's top. A gap or an overlap over a thousandth of a unit fails.
  std::sort(strips.begin(), strips.end());
  ASSERT_GE(strips.size(), 2u);
  EXPECT_LE(strips.front().first, -3.0f + 1e-3f) << "the front strip reaches the bottom of the view";
  for (size_t i = 1; i < strips.size(); ++i) EXPECT_NEAR(strips[i].first, strips[i - 1].second, 1e-3f) << "no gap";
}

TEST_F(Washroom, ThingsToCarryHaveSoundsOfTheirOwnAndStandByTheirHeight) {
  std::map<std::string, std::set<std::string>> soundsOfEachLook;  // tap sound -> sprites that use it
  int count = 0;
  for (Interactable* thing : roomThings()) {
    ++count;
    GameObject& o = thing->gameObject();
    SCOPED_TRACE(o.name());
    ASSERT_TRUE(thing->tappingSound);
    EXPECT_FALSE(thing->arrayOfObjectPlacedSounds.empty());
    EXPECT_FALSE(thing->arrayOfAreasToCollideWith.empty());
    const Vec3 size = o.getComponent<Collider2D>()->bounds().size;
    EXPECT_GE(std::max(size.x, size.y), 0.6f) << "a finger finds it";
    // Filed under the tap sound, by picture: two things that look alike may share a sound, as the
    // set keeps their sprite path once. A second picture under the same sound makes the set's size
    // 2 and fails the last check.
    soundsOfEachLook[thing->tappingSound->path()].insert(o.getComponent<SpriteRenderer>()->sprite->path());
    const Transform* parent = o.transform().parent();
    // Only things whose parent is a root object are held to the height rule; those deeper down, on
    // a shelf's or a sink's point, are passed over.
    if (parent && !parent->parent()) {
      const float y = o.transform().position().y;
      // Scale grows from 0.8 at y = 0 and above to 1.0 at y = -3 and below: at y = -1.5 the
      // fraction is 0.5, so 0.9 is expected.
      EXPECT_NEAR(o.transform().localScale().x, 0.8f + 0.2f * std::clamp(y / -3.0f, 0.0f, 1.0f), 0.01f);
      EXPECT_EQ(o.getComponent<SpriteRenderer>()->sortingOrder(), Interactable::depthOrderFor(y));
    }
  }
  EXPECT_GE(count, 12);
  for (const auto& [sound, looks] : soundsOfEachLook) EXPECT_EQ(looks.size(), 1u) << sound << " is shared";
}

TEST_F(Washroom, TheSaverListsEveryThingAndTheFamily) {
  const StateSaverAndLoader& saver = *StateSaverAndLoader::instance;
  std::set<const Interactable*> listed;
  for (const auto& thing : saver.arrayOfObjectStateToSave) listed.insert(thing.get());
  // A slot in the saver's list that points to nothing would come in as null.
  EXPECT_EQ(listed.count(nullptr), 0u);
  // Goes from the room to the list, so a thing added to the scene but not to the saver fails here,
  // with its path.
  for (Interactable* thing : world.findComponents<Interactable>(true))
    EXPECT_EQ(listed.count(thing), 1u) << ObjectPath::of(thing->gameObject());
  EXPECT_EQ(saver.arrayOfGeneratorsObjects.size(), 1u);
  EXPECT_EQ(saver.arrayOfSwitcherObjects.size(), 2u);
  EXPECT_EQ(saver.arrayOfStateChangerObjects.size(), 1u);
}

TEST_F(Washroom, TheFamilySitsOnTheToiletAndTheStoolLiesInTheBathAndStandsOnTheMat) {
  // Seated, a character draws in front of the furniture it sits on (in the bath, it lies behind
  // the bath's front).
  const struct {
    const char* character;
    const char* place;
    const char* state;
    std::vector<const char*> inFrontOf;
  } rows[] = {
      {"Characters/CharacterBar/Point3/Mum", "Washroom/Toilet/Seat/Point1", "Sit",
       {"Washroom/Toilet", "Washroom/Toilet/CommodLid0", "Washroom/Toilet/CommodLid1"}},
      {"Characters/CharacterBar/Point6/Boy", "Washroom/Stool/Seat/Point1", "Sit", {"Washroom/Stool", "Washroom/Vanity"}},
      {"Characters/CharacterBar/Point5/Girl", "Washroom/Tub/Bath/Point1", "Lie", {"Washroom/Tub"}},
      {"Characters/CharacterBar/Point4/Dad", "Washroom/BathMat/Spot/Point1", "Wave", {"Washroom/BathMat"}},
  };
  // Everyone is looked up before anyone moves: these paths run through the bar's points, and
  // seating a character gives it another parent.
  std::vector<GameObject*> cast;
  for (const auto& row : rows) cast.push_back(&object(row.character));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const auto& row = rows[i];
    SCOPED_TRACE(row.character);
    GameObject& who = *cast[i];
    Transform& place = object(row.place).transform();
    lookAt(place.position().x);
    wait(1.0f);
    CharacterBarController::instance->OpenPanel();
    wait(1.0f);
    // Read only after the camera and the panel have had their time to move, so the press lands on
    // the character where it now is.
    const Vec3 from = who.getComponent<Collider2D>()->bounds().center;
    // Held where it was pressed, so its feet come down on the place.
    drag(from, place.position() + (from - who.transform().position()));
    settle();
    EXPECT_EQ(who.transform().parent(), &place);
    EXPECT_NE(who.getComponent<Animator>()->currentState().find(row.state), std::string::npos)
        << who.getComponent<Animator>()->currentState();
    // Comparing the character's lowest order is enough: if that lies above the furniture, so do
    // the rest of its parts.
    const int lowest = who.getComponent<Interactable>()->GetLowesetSortingOrder();
    for (const char* furniture : row.inFrontOf)
      EXPECT_GT(lowest, object(furniture).getComponent<SpriteRenderer>()->sortingOrder()) << "behind " << furniture;
  }
}

TEST_F(Washroom, TheRoomIsKeptAsLeftByTheBackKeyAndForTheLaundryGame) {
  // The slippers carried along the floor, then the room left one way or the other and entered
  // again.
  const struct {
    // Each row is a way out: its name for the trace, the action that leaves the room, and the
    // scene that must be active afterwards.
    const char* way;
    std::function<void()> leave;
    const char* next;
  } ways[] = {
      {"the back key", [this] { pressBackKey(); }, "Selection"},
      {"the laundry button", [this] {
         object("LaundryCanvas/LaundryButton").getComponent<Button>()->click();
         world.frame(kFrame);
       }, "ClothWash"},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    // The second pass loads the room again after the first has left and saved it, so it starts
    // from the moved slippers and not from a fresh room.
    ASSERT_EQ(world.scenes().loadNow("WashroomScene"), std::vector<std::string>{});
    wait(2.5f);  // a later visit puts things back one second in
    Interactable* moved = nullptr;
    for (Interactable* thing : roomThings())
      if (thing->gameObject().name() == "Slippers") moved = thing;
    ASSERT_NE(moved, nullptr);
    const Vec3 from = moved->transform().position();
    // The target is set relative to where the slippers are now, so the second pass also carries
    // them 1.3 to the right; a fixed x would leave them nowhere to go. The height is the same both
    // times.
    const Vec3 to{from.x + 1.3f, -2.75f, 0};
    lookAt(from.x);
    // Pressed and let go 0.2 above the slippers' own position, so the grip cancels out and they
    // travel by exactly the difference between the two places.
    drag(from + Vec3(0, 0.2f, 0), to + Vec3(0, 0.2f, 0));
    settle();
    // What must come back is the place where the slippers came to rest, which settling may have
    // shifted from the target.
    const Vec3 left = moved->transform().position();
    // Without a real move the comparison after the reload would pass even if nothing had been
    // saved.
    ASSERT_GT(std::abs(left.x - from.x), 1.0f);
    way.leave();
    EXPECT_EQ(world.scenes().activeSceneName(), way.next);

    ASSERT_EQ(world.scenes().loadNow("WashroomScene"), std::vector<std::string>{});
    wait(1.5f);
    // The slippers are searched for again because loading the scene builds new objects; the
    // pointer from before belongs to the room that was left.
    for (Interactable* thing : roomThings())
      if (thing->gameObject().name() == "Slippers") {
        EXPECT_NEAR(thing->transform().position().x, left.x, 0.02f);
        EXPECT_NEAR(thing->transform().position().y, left.y, 0.02f);
      }
  }
}

}  // namespace
}  // namespace mh::test
