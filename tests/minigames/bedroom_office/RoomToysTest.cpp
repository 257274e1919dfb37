// The bedroom's and the office's own toys, clicked as a child would: the fire lit from the room's
// control burns three seconds from its first lighting, the remote steps the television through
// its pictures, the lamp goes on and off, the computer steps through its screens; the controls
// that lead to the mini-games save the room first.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "minigames/bedroom_office/Bedroom.h"
#include "minigames/bedroom_office/LCDController.h"
#include "minigames/bedroom_office/OfficeScene.h"
#include "minigames/bedroom_office/TVController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "support/LogLines.h"
#include "support/SoundRecorder.h"

namespace mh::test {
namespace {

// Six pictures that tell themselves apart by their resource path.
constexpr const char* kPictures[] = {"KitchenScene/Apple", "KitchenScene/Banana", "KitchenScene/Cup",
                                     "KitchenScene/Egg",   "KitchenScene/Pear",   "KitchenScene/Cheese"};

// Builds a JSON array from the first `n` paths, with a comma before each entry but the first:
// `pictures(2)` gives ["KitchenScene/Apple", "KitchenScene/Banana"]. `n` is not checked, so it
// must stay within the six entries of `kPictures`.
std::string pictures(int n) {
  std::string list;
  for (int i = 0; i < n; ++i) list += std::string(i ? ", " : "") + "\"" + kPictures[i] + "\"";
  return "[" + list + "]";
}

// A thing to click at `x` (on the line y = 0), its collider a 1 x 1 box.
std::string clickable(const std::string& name, float x, const std::string& component) {
  // `component` is pasted in as raw JSON after a trailing comma, so it has to be one or more
  // complete component objects and cannot be empty.
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0], "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Cup", "sortingOrder": 10},
      {"type": "BoxCollider2D", "size": [1, 1]}, )" +
         component + "]}";
}

// A picture that is in the scene from the start but fully transparent. The toys show it by
// changing its tint, so the tests read alpha to tell on from off. It has no collider and sits
// above the line of toys.
std::string hidden(const std::string& name) {
  return R"({"name": ")" + name + R"(", "position": [0, 2], "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Egg", "color": [1, 1, 1, 0]}]})";
}

// A looping emitter goes on until something stops it. At 20 particles a second, each living 0.5 s,
// about ten are alive once it is steady, and the last ones need up to half a second to fade after
// a stop.
std::string flame(const std::string& name, bool burning) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "ParticleSystem", "looping": true, "playOnAwake": )" +
         (burning ? "true" : "false") + R"(, "rateOverTime": 20, "startLifetime": 0.5}]})";
}

// The toys stand 2 units apart with boxes 1 wide, so a click at one centre cannot reach its
// neighbour: the box at -4 ends at -3.5 and the next begins at -2.5. The remote and the lamp share
// a component type, and only the remote is given pictures. The list has no outer brackets, which
// lets a test append further objects to it.
const std::string kToys =
    clickable("TVRemote", -4, R"({"type": "TVController", "texture": )" + pictures(6) + "}") + ", " +
    clickable("Lemp", -2, R"({"type": "TVController"})") + ", " +
    clickable("Camputer", 0, R"({"type": "LCDController", "texture": )" + pictures(4) + "}") + ", " +
    clickable("Logs", 2, R"({"type": "TapControl", "target": "Room/House", "method": "FireOn", "tappingSound": "Shared/Pop"})") +
    ", " + hidden("TV1") + ", " + hidden("Chartr") + ", " + hidden("LemoLight") + ", " + hidden("ComputerScreen") + R"(,
    {"name": "Up4", "components": [{"type": "AudioSource", "clip": "Shared/Tap", "playOnAwake": false}]},
    {"name": "House", "components": [{"type": "Bedroom"}, {"type": "OfficeScene"}]},
    {"name": "FireComplex", "children": [)" +
    flame("Flames", false) + ", " + flame("Sparks", false) + "]}";

class RoomToysTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    loadScene(roomScene(kToys));
    sounds = &SoundRecorder::install(world);
  }
  // One whole click at the object's own position. The 0.1 s that follows gives the toy frames to
  // react in, and tests that keep time must count it.
  void click(std::string_view path) {
    press(object(path).transform().position());
    release();
    wait(0.1f);
  }
  SpriteRenderer& sprite(std::string_view path) { return *object(path).getComponent<SpriteRenderer>(); }
  // A renderer without a sprite reads as an empty string, so a missing picture fails the
  // comparison instead of dereferencing null.
  std::string pictureOn(std::string_view path) {
    const auto& s = sprite(path).sprite;
    return s ? s->path() : std::string();
  }
  // One digit per emitter, Flames first: "10" would mean that only Flames burns. It asks
  // `isEmitting` because a system that was stopped still counts as playing while its last
  // particles fade.
  std::string flamesBurning() {
    std::string on;
    for (const char* f : {"Room/FireComplex/Flames", "Room/FireComplex/Sparks"})
      on += object(f).getComponent<ParticleSystem>()->isEmitting() ? '1' : '0';
    return on;
  }
  SoundRecorder* sounds = nullptr;
};

TEST_F(RoomToysTest, TheRemoteSwitchesTheTelevisionOnAndStepsRoundItsSixPictures) {
  EXPECT_EQ(sprite("Room/TV1").tint.a, 0.0f);
  std::vector<std::string> shown;
  // Seven clicks for six pictures: the last one shows the step from the sixth picture back to the
  // first.
  for (int i = 0; i < 7; ++i) {
    click("Room/TVRemote");
    EXPECT_EQ(sprite("Room/TV1").tint, (Color{1, 1, 1, 1})) << "on from the first click, and never off";
    EXPECT_EQ(sprite("Room/Chartr").tint, (Color{1, 1, 1, 1}));
    shown.push_back(pictureOn("Room/Chartr"));
  }
  const std::vector<std::string> expected{kPictures[0], kPictures[1], kPictures[2], kPictures[3],
                                          kPictures[4], kPictures[5], kPictures[0]};
  EXPECT_EQ(shown, expected);
  // After seven clicks this reads 1, so it is not a running total of the clicks.
  EXPECT_EQ(object("Room/TVRemote").getComponent<TVController>()->count, 1);
  EXPECT_EQ(sounds->count("Shared/Tap"), 7) << "each click sounds \"Up4\"";
  EXPECT_FALSE(CameraController::stop) << "the hold of each press is let go";
}

TEST_F(RoomToysTest, TheComputerStepsRoundItsFourScreens) {
  std::vector<std::string> shown;
  // One click more than there are screens, so the fifth has to come round to the first again.
  for (int i = 0; i < 5; ++i) {
    click("Room/Camputer");
    shown.push_back(pictureOn("Room/ComputerScreen"));
  }
  const std::vector<std::string> expected{kPictures[0], kPictures[1], kPictures[2], kPictures[3], kPictures[0]};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(sprite("Room/ComputerScreen").tint, (Color{1, 1, 1, 1}));
  EXPECT_EQ(sounds->count("Shared/Tap"), 5);
}

TEST_F(RoomToysTest, TwoClicksOnTheLampTurnItOnAndOffAgain) {
  TVController& lamp = *object("Room/Lemp").getComponent<TVController>();
  click("Room/Lemp");
  EXPECT_EQ(sprite("Room/LemoLight").tint, (Color{1, 1, 1, 1}));
  EXPECT_EQ(lamp.CountLight, 1);
  click("Room/Lemp");
  // Only the alpha goes back to 0; the colour stays white, just as the scene defined it.
  EXPECT_EQ(sprite("Room/LemoLight").tint, (Color{1, 1, 1, 0}));
  EXPECT_EQ(lamp.CountLight, 0);
  EXPECT_EQ(sprite("Room/TV1").tint.a, 0.0f) << "the lamp has nothing to do with the television";
  EXPECT_EQ(sounds->count("Shared/Tap"), 2);
}

TEST_F(RoomToysTest, TheFireLitTwiceGoesOutThreeSecondsAfterTheFirstLighting) {
  click("Room/Logs");  // at t0, then 0.1 s of waiting
  EXPECT_EQ(flamesBurning(), "11");
  EXPECT_EQ(sounds->count("Shared/Pop"), 1) << "the control's own sound";
  // With the 0.1 s inside `click` this makes 2 s since the first lighting.
  wait(1.9f);
  click("Room/Logs");  // 2 s after the first
  EXPECT_EQ(flamesBurning(), "11");
  // 2 s, 0.1 s inside the second click and 0.85 s here come to about 2.95 s; the next wait carries
  // it to about 3.05 s. The two checks thus sit on either side of the 3 s mark.
  wait(0.85f);
  EXPECT_EQ(flamesBurning(), "11") << "still burning just before 3 s";
  wait(0.1f);
  EXPECT_EQ(flamesBurning(), "00") << "out 3 s after the first lighting";
  // Now about 5.25 s in, past the 5 s at which the second lighting's own three seconds are over.
  wait(2.2f);
  EXPECT_EQ(flamesBurning(), "00") << "the second lighting's stop finds nothing burning";
}

TEST_F(RoomToysTest, LightingTheFireStartsOnlyTheFlamesThatAreOut) {
  ParticleSystem& flames = *object("Room/FireComplex/Flames").getComponent<ParticleSystem>();
  ParticleSystem& sparks = *object("Room/FireComplex/Sparks").getComponent<ParticleSystem>();
  // Lights one of the two emitters by hand, so that `FireOn` meets one that burns and one that is
  // out. In 0.3 s at 20 a second about six particles appear, none yet old enough to die.
  flames.play();
  wait(0.3f);
  const int alive = flames.particleCount();
  ASSERT_GT(alive, 0);
  object("Room/House").getComponent<Bedroom>()->FireOn();
  EXPECT_TRUE(sparks.isEmitting());
  // No frame runs between the count and this check, so ageing cannot lower the number; only a
  // restart that clears the particles could.
  EXPECT_GE(flames.particleCount(), alive) << "a burning flame is not started again";
  // Put out, a flame whose last sparks still fade counts as out: the next lighting starts it.
  object("Room/House").getComponent<Bedroom>()->FireOff();
  // The case rests on this state: still playing, no longer emitting. If `FireOn` went by
  // `isPlaying`, it would pass over this flame and leave it out.
  ASSERT_TRUE(flames.isPlaying());
  object("Room/House").getComponent<Bedroom>()->FireOn();
  EXPECT_TRUE(flames.isEmitting());
}

// Leaving for a mini-game is leaving the room: its saver writes the room's file first.
TEST_F(RoomToysTest, TheWaysToTheMiniGamesSaveTheRoomFirst) {
  struct Case {
    const char* method;
    const char* scene;
  } cases[] = {{"Next", "BedroomMiniGame"}, {"NextScene", "OfficeMiniGame"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // The log is emptied for each case, so the count of one failed load below belongs to this case
    // alone.
    Log::clear();
    loadScene(roomScene(kToys + R"(, {"name": "Saver", "components": [{"type": "StateSaverAndLoader"}]})"));
    const std::filesystem::path file = data.path() / "Test.dat";
    // Both cases save to the same file. Left in place, the first case's file would satisfy the
    // second case's check even if nothing was saved.
    std::filesystem::remove(file);
    if (std::string(c.method) == "Next")
      object("Room/House").getComponent<Bedroom>()->Next();
    else
      object("Room/House").getComponent<OfficeScene>()->NextScene();
    // Checked before another frame runs, so the save must have happened within the call itself,
    // ahead of the scene change.
    EXPECT_TRUE(std::filesystem::exists(file));
    world.frame(kFrame);
    // A mini-game still to be built is asked for all the same; the room goes on.
    const bool asked = world.scenes().activeSceneName() == c.scene ||
                       countLogged(std::string("Scene ") + c.scene + " could not be loaded") == 1;
    EXPECT_TRUE(asked) << c.scene;
  }
}

}  // namespace
}  // namespace mh::test
