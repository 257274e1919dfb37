/*
 * Checks that a room comes back as it was left, by saving to a real file and building the same
 * small scene again. Most tests follow one path: visit the room, change something, call
 * SaveTheState, then either read the record from disk or visit again and wait past the one second
 * after which a found record is applied. A visit without a usable record must instead sort and
 * settle the room at once. Lookups after a visit have to be made afresh, because the scene and its
 * saver are rebuilt. The later tests turn to records that do not fit the room and to saves that
 * cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "characters/CharacterBarController.h"
#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "core/interaction/Interactable.h"
#include "objects/LockerObject.h"
#include "objects/ObjectGenerator.h"
#include "objects/StateChangerObject.h"
#include "objects/SwitcherObject.h"
#include "persistence/LevelDataFile.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ObjectPath.h"
#include "platform/tween/TweenManager.h"
#include "support/FullDisk.h"
#include "support/LogLines.h"
#include "support/SoundRecorder.h"
#include "support/TestScene.h"

namespace mh::test {
namespace {

namespace fs = std::filesystem;

// A small room with one of each thing the saver looks after: three loose things and a shelf
// for them, a lamp and a fan that switch, a radio with four looks, a basket that hands out, and
// a cupboard (a locker, closed at start) with a jar inside. "Holder" is not in the saver's lists.
std::string room() {
  // Given to the three loose things and the egg, so that they can lie on the shelf; the jar goes
  // without it.
  const std::string areas = R"("arrayOfAreasToCollideWith": ["Room/Shelf"])";
  // The order of the saver's lists at the end of this text is part of the tests, which read the
  // record by index. In arrayOfObjectStateToSave the apple is 0, the pear 1, the cup 2, the egg 3
  // and the jar 4. In arrayOfAllObjects the room is 0, the apple 1, the pear 2 and the cup 3, ten
  // entries in all. Adding or moving an entry shifts these numbers and the counts in the expected
  // log lines.
  return roomScene(draggable("Apple", {-3, -1}, 5, areas) + ",\n" + draggable("Pear", {3, -1}, 7, areas) + ",\n" +
                   draggable("Cup", {-1, 2}, 9, areas) + R"(,
    {"name": "Shelf", "position": [0, 1], "components": [
       {"type": "SpriteRenderer", "sprite": "KitchenScene/Shelf", "sortingOrder": 3},
       {"type": "BoxCollider2D", "size": [3, 1], "isTrigger": true},
       {"type": "PlacingObjectData", "objectForReference_SP": "Room/Shelf", "arrayOfPoints": ["Room/Shelf/P1", "Room/Shelf/P2"]}],
     "children": [{"name": "P1", "position": [-0.8, 0], "children": [)" +
                   draggable("Egg", {0.2, 0.1}, 2, areas) + R"(]}, {"name": "P2", "position": [0.8, 0]}]},
    {"name": "Holder", "position": [5, 2]},
    {"name": "Lamp", "position": [-6, 2], "components": [
       {"type": "BoxCollider2D", "size": [1, 1]},
       {"type": "SwitcherObject", "tappingSound": "Shared/Sparkle", "arrayOfToTurnOn": ["Room/Glow"]}]},
    {"name": "Glow", "active": false},
    {"name": "Fan", "position": [-7, 2], "components": [
       {"type": "BoxCollider2D", "size": [1, 1]},
       {"type": "SwitcherObject", "tappingSound": "Shared/Pop", "arrayOfToTurnOn": ["Room/Breeze"]}]},
    {"name": "Breeze", "active": false},
    {"name": "Radio", "position": [6, -2], "components": [
       {"type": "SpriteRenderer", "sprite": "KitchenScene/Cup", "sortingOrder": 4},
       {"type": "BoxCollider2D", "size": [1, 1]},
       {"type": "StateChangerObject", "isSpriteBased": true, "tappingSound": "Shared/Tap", "arrayOfSpritesToChangeWith": [
          "KitchenScene/Apple", "KitchenScene/Pear", "KitchenScene/Banana", "KitchenScene/Egg"]}]},
    {"name": "Basket", "position": [-5, -2], "components": [
       {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "ObjectGenerator"}]},
    {"name": "Cupboard", "position": [7, 1], "components": [
       {"type": "BoxCollider2D", "size": [2, 2]},
       {"type": "LockerObject", "rotationAngleY": 150, "arrayOfAreaUnderConsidration": ["Room/Inside"]}]},
    {"name": "Inside", "position": [7, 1], "components": [
       {"type": "BoxCollider2D", "size": [2, 1], "isTrigger": true},
       {"type": "PlacingObjectData", "arrayOfPoints": ["Room/Inside/P"]}],
     "children": [{"name": "P", "children": [)" +
                   draggable("Jar", {0, 0}, 6) + R"(]}]},
    {"name": "Saver", "components": [{"type": "StateSaverAndLoader",
       "arrayOfObjectStateToSave": ["Room/Apple", "Room/Pear", "Room/Cup", "Room/Shelf/P1/Egg", "Room/Inside/P/Jar"],
       "arrayOfPlacingObjectsToRefresh": ["Room/Shelf"],
       "arrayOfGeneratorsObjects": ["Room/Basket"],
       "arrayOfSwitcherObjects": ["Room/Lamp", "Room/Fan"],
       "arrayOfStateChangerObjects": ["Room/Radio"],
       "arrayOfAllObjects": ["Room", "Room/Apple", "Room/Pear", "Room/Cup", "Room/Shelf", "Room/Shelf/P1",
                             "Room/Shelf/P2", "Room/Shelf/P1/Egg", "Room/Inside/P", "Room/Inside/P/Jar"],
       "arrayOfInteractableForInitStoringOrder": ["Room/Apple", "Room/Pear", "Room/Cup"]}]})");
}

// Fixture for one room in one save folder. The world and the folder last for the whole test while
// visit() replaces the scene, so what one visit saves is what the next one finds.
class Saver : public InteractionTest {
 protected:
  // The log is cleared after the base set-up, so the exact counts of log lines in the tests start
  // from zero.
  void SetUp() override {
    InteractionTest::SetUp();
    Log::clear();
  }

  // A fresh visit of the room: the scene built anew and its first frame run.
  void visit() {
    // A failed ASSERT here leaves only visit(), not the test that called it, so the test's later
    // lines would still run.
    ASSERT_EQ(loadSceneText(world, room(), "Room"), std::vector<std::string>{});
    world.frame(kFrame);
  }
  // Read through the static instance at each call, since every visit builds another saver. It
  // needs a visit() first.
  StateSaverAndLoader& saver() { return *StateSaverAndLoader::instance; }
  // The name must match the scene name that visit() loads under, or the tests would look at a file
  // the saver never writes.
  fs::path file() const { return levelDataPath(folder, "Room"); }
  // Paths follow the present parents: a thing that was moved under another, or is held in the
  // hand, has to be asked for by its new path.
  Transform& at(std::string_view path) { return object(path).transform(); }
  int lowestOrder(std::string_view path) { return item(path).GetLowesetSortingOrder(); }
  // Reads the record back from disk, so it shows what was really written and not what the scene
  // holds now. The check is an EXPECT because a fatal ASSERT cannot be used in a function that
  // returns a value.
  MyLevelData saved() {
    LevelDataLoad load = loadLevelData(file());
    EXPECT_EQ(load.status, LevelDataLoad::Status::Loaded) << load.reason;
    return load.record;
  }
  static int logged(const std::string& part) { return countLogged(part); }

  const fs::path& folder = data.path();
};

// Each value is changed away from the authored scene so that a restored one can be told from a
// fresh one. The odd numbers, such as a z of 0.7 and three unequal scales, show which parts of a
// place or a scale the load puts back and which it sets itself.
TEST_F(Saver, LeavingAndComingBackShowsTheRoomAsLeftOneSecondIn) {
  visit();
  Transform& apple = at("Room/Apple");
  apple.setLocalPosition({-2.5f, -0.5f, 0.7f});
  apple.setLocalScale({0.9f, 0.8f, 0.5f});
  item("Room/Apple").isAllowToDrag = false;
  // The order matters for the paths: after both moves the cup is at Room/Holder/Pear/Cup. Its
  // parent, the pear, is in arrayOfAllObjects, while the pear's new parent is not, which gives one
  // case of each kind.
  at("Room/Cup").setParent(&at("Room/Pear"), true);
  at("Room/Pear").setParent(&at("Room/Holder"), true);
  object("Room/Holder/Pear/Cup").setActive(false);
  world.mainCamera()->transform().setPosition({1.5f, 0, -10});
  const int appleOrder = lowestOrder("Room/Apple");
  // Taken after the move, so this is the pear's place relative to Holder, and before the next
  // visit, which rebuilds the pear.
  const Vec3 pearLocal = at("Room/Holder/Pear").localPosition();
  ASSERT_TRUE(saver().SaveTheState());
  EXPECT_EQ(logged("State is Saving,..."), 1);
  EXPECT_TRUE(fs::exists(file()));

  visit();
  // One line for each of the two visits; the loading line below comes once, because only the
  // second visit found a file.
  EXPECT_EQ(logged("Saving Path Name = " + file().string()), 2);
  EXPECT_EQ(logged("State is Loading,..."), 1);
  wait(0.9f);
  EXPECT_EQ(at("Room/Apple").localPosition(), Vec3(-3, -1, 0)) << "nothing moves before the second is up";
  // Together with the 0.9 before it this makes 1.05 seconds, just past the one second at which the
  // record is applied.
  wait(0.15f);
  EXPECT_EQ(at("Room/Apple").localPosition(), Vec3(-2.5f, -0.5f, 0.0f)) << "z always comes back as 0";
  EXPECT_EQ(at("Room/Apple").localScale(), Vec3(0.9f, 0.9f, 1.0f)) << "the saved x scale on x and y";
  EXPECT_EQ(lowestOrder("Room/Apple"), appleOrder) << "at its saved order, not one more";
  EXPECT_FALSE(item("Room/Apple").isAllowToDrag);
  // The cup went under a listed object and stays there; the pear went under an unlisted one and
  // loses that parent, keeping its saved local place, now taken from the room's origin.
  ASSERT_NE(ObjectPath::resolve(world, "Pear/Cup"), nullptr);
  EXPECT_FALSE(object("Pear/Cup").activeSelf());
  EXPECT_EQ(at("Pear").parent(), nullptr);
  EXPECT_EQ(at("Pear").localPosition(), Vec3(pearLocal.x, pearLocal.y, 0.0f));
  EXPECT_FLOAT_EQ(world.mainCamera()->transform().position().x, 1.5f);
}

// One round could hide a small drift. If a load put things one step further forward than they were
// saved, three rounds would add up to three, so the order is compared with the first visit's each
// time.
TEST_F(Saver, VisitAfterVisitTheDrawOrderStaysWhereItWas) {
  visit();
  const int apple = lowestOrder("Room/Apple");
  const int egg = lowestOrder("Room/Shelf/P1/Egg");
  for (int round = 0; round < 3; ++round) {
    saver().SaveTheState();
    visit();
    wait(1.05f);
    EXPECT_EQ(lowestOrder("Room/Apple"), apple) << "visit " << round + 2;
    EXPECT_EQ(lowestOrder("Room/Shelf/P1/Egg"), egg) << "visit " << round + 2;
  }
}

// Saved while it still glides, a thing is saved where the glide ends.
TEST_F(Saver, AThingOnItsWayIsSavedWhereItArrives) {
  visit();
  // The glide takes 1 second and only 0.2 have passed at the save, so the apple is well short of
  // (2, -2). The save has to finish the motion both in the scene and in the record.
  world.tweens().move(at("Room/Apple"), {2, -2, 0}, 1.0f);
  wait(0.2f);
  saver().SaveTheState();
  EXPECT_EQ(at("Room/Apple").position(), Vec3(2, -2, 0));
  EXPECT_EQ((*saved().arrayOfPositionsX)[0], 2.0f);
  EXPECT_EQ((*saved().arrayOfPositionsY)[0], -2.0f);
}

// A motion whose end starts the next (a jug that tips, waits, stands up and goes home) is saved
// at the end of its last step, not half-way with the thing still unable to move; one that starts
// itself again for ever is left after a few rounds.
TEST_F(Saver, AChainOfMotionsIsSavedAtItsLastStep) {
  visit();
  Transform& apple = at("Room/Apple");
  item("Room/Apple").isAllowToDrag = false;
  // Played out in full, the chain takes 0.5 + 2 + 0.5 = 3 seconds, and the save comes after 0.1.
  // The second move does not exist until the first completes, so finishing just the motions
  // running at that moment would leave the apple at (1, -1) and still not draggable.
  world.tweens().move(apple, {1, -1, 0}, 0.5f).onComplete([this, &apple] {
    world.tweens().move(apple, {2, -2, 0}, 0.5f).setDelay(2.0f).onComplete([this] {
      item("Room/Apple").isAllowToDrag = true;
    });
  });
  Transform& pear = at("Room/Pear");
  // Each completion starts one more move of the same kind, so finishing motions until none is left
  // would never end; the save has to give up at some point.
  std::function<void()> again = [&] { world.tweens().moveX(pear, pear.position().x + 0.1f, 0.5f).onComplete(again); };
  again();
  wait(0.1f);
  saver().SaveTheState();
  EXPECT_EQ(apple.position(), Vec3(2, -2, 0));
  EXPECT_TRUE(item("Room/Apple").isAllowToDrag);
  EXPECT_TRUE((*saved().arrayOfIsAllowToDrag)[0]);
  EXPECT_EQ(world.tweens().activeCount(object("Room/Pear")), 1) << "the endless one still runs";
  // The callback holds the local function "again" by reference, so the motion must not outlive
  // this test body.
  world.tweens().kill(pear);
}

TEST_F(Saver, ASwitchLeftOnIsPressedOnceWithItsSoundAndTheCameraIsNotLeftHeld) {
  visit();
  object("Room/Lamp").getComponent<SwitcherObject>()->HandlePress();
  object("Room/Lamp").getComponent<SwitcherObject>()->HandleRelease();
  ASSERT_TRUE(object("Room/Glow").activeSelf());
  saver().SaveTheState();
  // The saved flag is the switch's touchCount, which reads the other way round: false for the lamp
  // that was pressed, true for the fan that was not.
  EXPECT_EQ(saved().arrayOfSwitcherObjectsUsed, (std::vector<bool>{false, true}));

  // Installed after the press by hand, so the counts below hold only what the second visit plays.
  SoundRecorder& sounds = SoundRecorder::install(world);
  visit();
  wait(0.9f);
  EXPECT_FALSE(object("Room/Glow").activeSelf());
  wait(0.15f);
  EXPECT_TRUE(object("Room/Glow").activeSelf());
  EXPECT_FALSE(object("Room/Lamp").getComponent<SwitcherObject>()->touchCount);
  EXPECT_EQ(sounds.count("Shared/Sparkle"), 1);
  // The fan was left off: untouched, silent.
  EXPECT_FALSE(object("Room/Breeze").activeSelf());
  EXPECT_TRUE(object("Room/Fan").getComponent<SwitcherObject>()->touchCount);
  EXPECT_EQ(sounds.count("Shared/Pop"), 0);
  // Replaying a press is no finger on the screen: the room can still be panned.
  EXPECT_FALSE(CameraController::stop);
}

TEST_F(Saver, AStateChangerLeftAtThreeIsPressedThreeTimesInARow) {
  visit();
  auto& radio = *object("Room/Radio").getComponent<StateChangerObject>();
  // Three presses with a single release at the end: the count goes by presses, which is why the
  // record holds 3.
  for (int i = 0; i < 3; ++i) radio.HandlePress();
  radio.HandleRelease();
  saver().SaveTheState();
  EXPECT_EQ(saved().arrayOfStateChangerObjectsUsed, (std::vector<std::int32_t>{3}));

  SoundRecorder& sounds = SoundRecorder::install(world);
  visit();
  wait(1.05f);
  auto& loaded = *object("Room/Radio").getComponent<StateChangerObject>();
  EXPECT_EQ(loaded.touchCount, 3);
  // The radio starts as a cup, which is not among its four looks, so the first press shows look 0,
  // the apple, and the third shows look 2, the banana.
  EXPECT_EQ(object("Room/Radio").getComponent<SpriteRenderer>()->sprite->path(), "KitchenScene/Banana");
  EXPECT_EQ(sounds.count("Shared/Tap"), 3);
  EXPECT_FALSE(CameraController::stop);
}

TEST_F(Saver, TheGeneratorsNextObjectComesBack) {
  visit();
  // Set directly, without handing anything out, so this covers only that the number is carried
  // through the file.
  object("Room/Basket").getComponent<ObjectGenerator>()->currentIndexToActive = 4;
  saver().SaveTheState();
  visit();
  wait(1.05f);
  EXPECT_EQ(object("Room/Basket").getComponent<ObjectGenerator>()->currentIndexToActive, 4);
}

TEST_F(Saver, LockersAreLockedOnEverySaveSoTheirContentsAreSavedAsNotDraggable) {
  visit();
  auto& cupboard = *object("Room/Cupboard").getComponent<LockerObject>();
  cupboard.CurrentState(lockerState::open);
  // Gives the cupboard time to open. Without it the jar might still be locked, and the false in
  // the record would prove nothing.
  wait(1.5f);
  ASSERT_TRUE(item("Room/Inside/P/Jar").isAllowToDrag) << "the open cupboard gives its jar back";
  saver().SaveTheState();
  // Entry 4 is the jar. It was draggable a moment ago, so the locking has to come before the flags
  // are read for the record.
  EXPECT_FALSE(saved().arrayOfIsAllowToDrag->at(4));
  EXPECT_FALSE(item("Room/Inside/P/Jar").isAllowToDrag);
}

TEST_F(Saver, AFirstVisitSortsByHeightAndSettlesTheShelfBeforeTheFirstFrame) {
  visit();
  EXPECT_EQ(logged("State is Loading,..."), 0) << "nothing waits on a first visit";
  // The authored orders are 5, 7 and 9, but on a first visit only height counts: the apple and the
  // pear, both at y -1, are expected at the same order.
  for (const char* path : {"Room/Apple", "Room/Pear", "Room/Cup"})
    EXPECT_EQ(lowestOrder(path), Interactable::depthOrderFor(at(path).position().y)) << path;
  // The egg lay a little off its point: it was let go again and is gliding onto the point.
  EXPECT_EQ(at("Room/Shelf/P1/Egg").parent(), &at("Room/Shelf/P1"));
  // The shelf is authored at order 3, so the egg goes from its own 2 to 3 + 1 = 4.
  EXPECT_EQ(lowestOrder("Room/Shelf/P1/Egg"), 4) << "just in front of the shelf";
  // The egg starts at (0.2, 0.1) from its point, and its place is compared only once the glide has
  // run out.
  settle();
  EXPECT_NEAR(at("Room/Shelf/P1/Egg").localPosition().x, 0.0f, 1e-4f);
}

TEST_F(Saver, AFileTakenAwayDuringTheWaitRestoresNothingAndRunsNoFirstVisit) {
  visit();
  // Moves the apple away from its authored (-3, -1), so that a restore would show.
  at("Room/Apple").setLocalPosition({0, -2, 0});
  saver().SaveTheState();
  visit();
  const int authoredOrder = lowestOrder("Room/Apple");
  // By now the visit has found the file and is waiting. Neither path may run afterwards: there is
  // nothing left to apply, and sorting the room this late would change the draw order on screen.
  fs::remove(file());
  wait(1.5f);
  EXPECT_EQ(at("Room/Apple").localPosition(), Vec3(-3, -1, 0));
  EXPECT_EQ(lowestOrder("Room/Apple"), authoredOrder);
}

// The back key can be pressed while a finger holds something: it is saved back at its start, not
// in mid-air on the drag layer.
TEST_F(Saver, AThingStillInTheHandIsSavedBackAtItsStart) {
  visit();
  wait(0.2f);
  press({-3, -1, 0});
  moveTo({0, -2, 0});
  // Asked for as "Apple" and not "Room/Apple", because a thing in the hand has no parent. The save
  // puts it back, so the longer path works again below.
  ASSERT_EQ(object("Apple").getComponent<SpriteRenderer>()->sortingLayerName(), "Drag_Layer");
  saver().SaveTheState();
  const MyLevelData record = saved();
  EXPECT_EQ((*record.arrayOfSortingLayerName)[0], "Default");
  EXPECT_EQ((*record.arrayOfPositionsX)[0], -3.0f);
  EXPECT_EQ((*record.arrayOfPositionsY)[0], -1.0f);
  EXPECT_EQ((*record.arrayOfBaseSortingOrder)[0], item("Room/Apple").initSortingOrder) << "its order at its start";
  // Entry 1 of arrayOfStructure is the apple, though it is entry 0 in the lists above, and
  // parentIndex 0 is the room.
  EXPECT_EQ((*record.arrayOfStructure)[1].parentIndex, 0) << "back under the room";
}

TEST_F(Saver, TheCharactersInTheBarAreSavedAsNotDraggableEvenWithTheBarOpen) {
  // Needs a scene of its own, since room() has no character bar. The two listed characters stand
  // at different points of the bar.
  ASSERT_EQ(loadSceneText(world, roomScene(R"({"template": "Characters/CharacterBar"},
      {"name": "Saver", "components": [{"type": "StateSaverAndLoader", "arrayOfObjectStateToSave": [
         "Room/Characters/CharacterBar/Point1/Grandma", "Room/Characters/CharacterBar/Point6/Boy"]}]})"),
                          "Room"),
            std::vector<std::string>{});
  world.frame(kFrame);
  wait(1.5f);
  CharacterBarController::instance->OpenPanel();
  wait(1.5f);
  ASSERT_TRUE(item("Room/Characters/CharacterBar/Point1/Grandma").isAllowToDrag) << "the open bar lets them go";
  ASSERT_FALSE(CameraController::stop);
  saver().SaveTheState();
  // The whole list is compared, so a missing or longer list fails as well as a wrong flag.
  EXPECT_EQ(saved().arrayOfIsAllowToDrag, (std::vector<bool>{false, false}));
  EXPECT_FALSE(CameraController::stop) << "the next room can be panned";
  EXPECT_EQ(logged("This room has no character bar"), 0);
}

TEST_F(Saver, ASaverWithoutACharacterBarSavesAndSaysSoOnce) {
  visit();
  EXPECT_TRUE(saver().SaveTheState());
  EXPECT_TRUE(saver().SaveTheState());
  // Two saves but one line: the missing bar is reported once and not at every save, and it does
  // not make a save fail.
  EXPECT_EQ(logged("This room has no character bar"), 1);
}

// A record the room cannot use is logged with its reason and the visit is a first one: sorted at
// once, nothing applied later, nothing out of bounds.
TEST_F(Saver, ARecordThatDoesNotFitTheRoomIsAFirstVisit) {
  // One way to spoil the save file, either by changing a good record or by writing raw bytes, with
  // a part of the log line it must cause.
  struct Case {
    const char* what;
    std::function<void(MyLevelData&)> change;  // empty: the bytes below are the file
    std::string bytes;
    const char* reason;
  };
  // The numbers follow from room(): 5 things to save, 10 transforms, 2 switchers and one state
  // changer with 4 looks. With 10 transforms the valid indices are 0 to 9, so a childIndex of 10
  // is the first one outside.
  const Case cases[] = {
      {"arrays shorter than the list", [](MyLevelData& r) { r.arrayOfPositionsX->pop_back(); }, "",
       "arrayOfPositionsX has 4 entries for the 5 of arrayOfObjectStateToSave"},
      {"arrays longer than the list", [](MyLevelData& r) { r.arrayOfActiveStatus->push_back(true); }, "",
       "arrayOfActiveStatus has 6 entries"},
      {"a missing switcher", [](MyLevelData& r) { r.arrayOfSwitcherObjectsUsed->pop_back(); }, "",
       "arrayOfSwitcherObjectsUsed has 1 entries for the 2"},
      {"a child outside the transforms", [](MyLevelData& r) { (*r.arrayOfStructure)[3].childIndex = 10; }, "",
       "arrayOfStructure[3].childIndex 10 is outside arrayOfAllObjects"},
      {"a parent outside the transforms", [](MyLevelData& r) { (*r.arrayOfStructure)[2].parentIndex = -2; }, "",
       "arrayOfStructure[2].parentIndex -2 is outside"},
      {"a null transform list", [](MyLevelData& r) { r.arrayOfStructure.reset(); }, "",
       "arrayOfStructure has 0 entries for the 10"},
      {"more taps than looks", [](MyLevelData& r) { (*r.arrayOfStateChangerObjectsUsed)[0] = 2000000000; }, "",
       "arrayOfStateChangerObjectsUsed[0] is 2000000000 for a state changer of 4 looks"},
      {"a position that is no number", [](MyLevelData& r) { (*r.arrayOfPositionsY)[1] = NAN; }, "",
       "arrayOfPositionsY[1] is not a finite number"},
      {"a draw order no room makes", [](MyLevelData& r) { (*r.arrayOfBaseSortingOrder)[0] = 2147483647; }, "",
       "arrayOfBaseSortingOrder[0] is 2147483647"},
      {"a camera nowhere", [](MyLevelData& r) { r.CameraX = INFINITY; }, "", "CameraX is not a finite number"},
      {"a cut-off file", {}, "cut", "cannot be read"},
      {"not a save file", {}, "hello, this is not a save", "cannot be read"},
      {"an empty file", {}, "", "cannot be read"},
  };
  visit();
  // The good record holds the apple at (1, -2), so if a spoilt record were applied even in part,
  // the last check of the loop could see it.
  at("Room/Apple").setLocalPosition({1, -2, 0});
  saver().SaveTheState();
  const MyLevelData good = saved();
  std::string goodBytes;
  {
    std::ifstream in(file(), std::ios::binary);
    goodBytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.change) {
      // A fresh copy for each case, so that one case's damage does not carry over into the next.
      MyLevelData record = good;
      c.change(record);
      // Writing must succeed even with unfit values; it is the next visit that has to turn the
      // record down.
      ASSERT_TRUE(saveLevelData(file(), record).ok());
    } else {
      // "cut" is a keyword of this table and stands for the first half of the good file; other
      // text, the empty one included, is written as it is.
      const std::string bytes = c.bytes == "cut" ? goodBytes.substr(0, goodBytes.size() / 2) : c.bytes;
      // The stream is a temporary, so it is flushed and closed at the end of this statement,
      // before visit() reads the file.
      std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
    }
    // Cleared before the visit, so that the counts of 1 below belong to this case alone.
    Log::clear();
    visit();
    EXPECT_EQ(logged(c.reason), 1);
    EXPECT_EQ(logged("the room starts as on a first visit"), 1);
    EXPECT_EQ(logged("State is Loading,..."), 0);
    EXPECT_EQ(lowestOrder("Room/Apple"), Interactable::depthOrderFor(-1.0f)) << "sorted at once";
    // Well past the one second, so a load that was wrongly left waiting would have run by now.
    wait(1.5f);
    EXPECT_EQ(at("Room/Apple").localPosition(), Vec3(-3, -1, 0)) << "nothing of the record is applied";
  }
}

TEST_F(Saver, ASaveThatCannotBeWrittenIsLoggedAndLeavesTheLastSaveWhole) {
  visit();
  ASSERT_TRUE(saver().SaveTheState());
  std::string before;
  {
    std::ifstream in(file(), std::ios::binary);
    before.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Makes the next record differ from the last one, so that equal bytes afterwards mean the old
  // file was kept and not written again.
  at("Room/Apple").setLocalPosition({1, -2, 0});

  // Declared outside the block so that the result can be checked after FullDisk is gone and files
  // can be written normally again.
  bool savedOnFullDisk = false;
  {
    FullDisk full;
    if (!full.active()) GTEST_SKIP() << "cannot limit the size of files here";
    savedOnFullDisk = saver().SaveTheState();
  }
  EXPECT_FALSE(savedOnFullDisk);
  EXPECT_EQ(logged("State could not be saved; the last saved state stays"), 1);
  std::string after;
  {
    std::ifstream in(file(), std::ios::binary);
    after.assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_EQ(after, before);
  int leftovers = 0;
  // Adds 1 for each entry that is not the save file itself, so a temporary file under any name is
  // caught.
  for (const auto& entry : fs::directory_iterator(folder)) leftovers += entry.path() != file();
  EXPECT_EQ(leftovers, 0) << "the abandoned temporary file is gone";

  // The data folder gone from under the game, and the last save with it: the log says so.
  fs::remove_all(folder);
  EXPECT_FALSE(saver().SaveTheState());
  // The log was not cleared, so this is still the line from the full disk; the second failure adds
  // only the other message, as there is no earlier save left to fall back on.
  EXPECT_EQ(logged("State could not be saved; the last saved state stays"), 1);
  EXPECT_EQ(logged("State could not be saved; the room has no saved state"), 1);
}

}  // namespace
}  // namespace mh::test
