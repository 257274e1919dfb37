#pragma once
// Shared set-up for the interaction core's tests: class-wide state put back between tests, a
// world that loads the real kitchen or a small scene from text, and a finger that presses, drags
// and lifts in world units through the input layer, as a child's touch would.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "support/TempDataFolder.h"

namespace mh {
class Interactable;
class PlacingObjectData;
}  // namespace mh

namespace mh::test {

// A small room as scene text: a camera (orthographic size 3) with the pan controller, the
// game controller (touch dispatcher, drag controller, sound manager with its two sources) and
// a background of the given size at the origin, under "Room" next to `objects` (JSON objects,
// comma separated). `itemMoverFields` are extra JSON fields of the drag controller.
struct RoomOptions {
  float backgroundWidth = 20.0f;
  float backgroundHeight = 10.0f;
  float backgroundX = 0.0f;
  std::string itemMoverFields;
  // The scene's "templates" map (a JSON object), if any.
  std::string templates;
};
std::string roomScene(const std::string& objects, const RoomOptions& options = {});

// A draggable object: a sprite at `order`, a 1 x 1 box and an interactable with `fields`.
std::string draggable(const std::string& name, Vec2 position, int order, const std::string& interactableFields = "");

// Class-wide fields of the interaction core outlive a world; each test starts from a clean slate.
void resetInteractionStatics();

// Records every placed event of the placing area on its own object, with the clock time.
class PlacedRecorder : public Component {
 public:
  static constexpr const char* kTypeName = "PlacedRecorder";
  struct Arrival {
    Transform* point;
    double time;
  };
  std::vector<Arrival> arrivals;

  void onEnable() override;
  void onDisable() override;
  void placed(Transform* point);
};

class InteractionTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override;

  // The real kitchen, started and its curtain open.
  void loadKitchen();
  static constexpr float kCurtainOpens = 1.25f;
  // A scene from text, started (one frame run); fails the test on loader errors.
  void loadScene(const std::string& json);

  GameObject& object(std::string_view path);
  Interactable& item(std::string_view path);
  PlacingObjectData& area(std::string_view path);
  PlacedRecorder& recordPlacements(std::string_view areaPath);

  Vec2 screenOf(Vec3 worldPoint);
  // The finger, in world units; each call runs one frame.
  void press(Vec3 worldPoint);
  void moveTo(Vec3 worldPoint);
  void release();
  // The same in screen pixels.
  void pressScreen(Vec2 screen);
  void moveScreen(Vec2 screen);
  // Press on `from`, drag to `to` in `steps` moves, lift.
  void drag(Vec3 from, Vec3 to, int steps = 8);
  void wait(float seconds);
  // Long enough for the release routine and every glide, fall and shrink to end.
  void settle() { wait(1.0f); }
  double now();

  // Each test starts without saves: a room it leaves writes here, not into the player's folder.
  TempDataFolder data{"mh-room-data"};
  World world;
  Vec2 pointer{0, 0};
};

}  // namespace mh::test
