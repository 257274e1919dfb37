/*
 * Builds rooms as scene text and drives them frame by frame with a simulated finger. A test first
 * loads the kitchen or a text scene, then looks objects up by path and presses, moves and lifts.
 * World points become screen pixels through the main camera, go into the input queue, and are
 * handled by the single frame that follows. The last pixel position is kept between calls, so a
 * lift needs no point of its own.
 */
#include "core/KitchenFixture.h"

#include <cmath>
#include <stdexcept>

#include "core/audio/BgSoundController.h"
#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/input/MainScript.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "support/TestScene.h"

namespace mh::test {

namespace {
// Written with six decimals, so 20 becomes 20.000000 and anything finer is rounded away.
std::string number(float v) { return std::to_string(v); }
std::string vec(Vec2 v) { return "[" + number(v.x) + ", " + number(v.y) + "]"; }
}  // namespace

std::string roomScene(const std::string& objects, const RoomOptions& o) {
  // The brace stays open here so that the extra fields can be joined on before it is closed.
  std::string itemMover = R"({"type": "ItemMover", "interactableLayer": ["InteractableObject"])";
  if (!o.itemMoverFields.empty()) itemMover += ", " + o.itemMoverFields;
  itemMover += "}";
  const std::string templates = o.templates.empty() ? "" : R"("templates": )" + o.templates + ",\n";
  // The extra objects follow Background as its siblings, with a comma only when there are some,
  // since a trailing one would not be valid JSON. They are pasted in unchecked, so a mistake in
  // them shows up only on loading.
  return "{" + templates + R"("objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "orthographicSize": 3}, {"type": "CameraController"}]},
    {"name": "GameController", "components": [
       {"type": "MainScript", "bgTransform": "Room/Background"}, )" +
         itemMover + R"(,
       {"type": "SoundManager", "effectSource": "GameController/Effects", "loopSource": "GameController/Loop"}],
     "children": [
       {"name": "Effects", "components": [{"type": "AudioSource", "playOnAwake": false}]},
       {"name": "Loop", "components": [{"type": "AudioSource", "playOnAwake": false, "loop": true}]}]},
    {"name": "Room", "children": [
       {"name": "Background", "position": [)" +
         number(o.backgroundX) + R"(, 0], "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Background",
         "drawMode": 1, "size": )" +
         vec({o.backgroundWidth, o.backgroundHeight}) + "}]}" + (objects.empty() ? "" : ",\n") + objects + "]}]}";
}

std::string draggable(const std::string& name, Vec2 position, int order, const std::string& interactableFields) {
  return R"({"name": ")" + name + R"(", "position": )" + vec(position) +
         R"(, "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Apple", "sortingOrder": )" +
         std::to_string(order) + R"(}, {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Interactable")" +
         (interactableFields.empty() ? "" : ", " + interactableFields) + "}]}";
}

void resetInteractionStatics() { ComponentRegistry::global().resetClassWideState(); }

// Finds the area on its own object, so without one there it records nothing. Disabling undoes the
// subscription.
void PlacedRecorder::onEnable() {
  if (auto* a = getComponent<PlacingObjectData>()) a->OnObjectPlaced.subscribe(*this, &PlacedRecorder::placed);
}

void PlacedRecorder::onDisable() {
  if (auto* a = getComponent<PlacingObjectData>()) a->OnObjectPlaced.unsubscribe(*this, &PlacedRecorder::placed);
}

// The time is from the same clock as now(), so the two can be compared directly.
void PlacedRecorder::placed(Transform* point) { arrivals.push_back({point, world().clock().time()}); }

void InteractionTest::SetUp() {
  resetInteractionStatics();
  prepareTestRuntime();
  // A scene a door or a key leads to is read at once, so it comes on the same frame every run.
  world.scenes().setReadInBackground(false);
}

// A failed ASSERT leaves only this function, so the calling test still runs on. After the first
// frame, the wait adds 1.25 s, or 75 frames.
void InteractionTest::loadKitchen() {
  ASSERT_EQ(world.scenes().loadNow("KitchenScene"), std::vector<std::string>{});
  world.frame(kFrame);
  // The kitchen opens behind its curtain, which keeps touches off the room until it is open.
  wait(kCurtainOpens);
}

void InteractionTest::loadScene(const std::string& json) {
  ASSERT_EQ(loadSceneText(world, json), std::vector<std::string>{});
  world.frame(kFrame);
}

// Throws because a function returning a reference cannot use ASSERT; the test framework reports
// the exception as a failure.
GameObject& InteractionTest::object(std::string_view path) {
  GameObject* o = ObjectPath::resolve(world, path);
  if (!o) throw std::runtime_error("no object " + std::string(path));
  return *o;
}

Interactable& InteractionTest::item(std::string_view path) {
  auto* i = object(path).getComponent<Interactable>();
  if (!i) throw std::runtime_error("no interactable on " + std::string(path));
  return *i;
}

PlacingObjectData& InteractionTest::area(std::string_view path) {
  auto* a = object(path).getComponent<PlacingObjectData>();
  if (!a) throw std::runtime_error("no placing area on " + std::string(path));
  return *a;
}

PlacedRecorder& InteractionTest::recordPlacements(std::string_view areaPath) {
  return object(areaPath).addComponent<PlacedRecorder>();
}

// Uses the camera as it stands now, so the same world point gives another pixel once the camera
// has moved.
Vec2 InteractionTest::screenOf(Vec3 worldPoint) { return Vec2(world.mainCamera()->worldToScreen(worldPoint)); }

void InteractionTest::press(Vec3 worldPoint) { pressScreen(screenOf(worldPoint)); }
void InteractionTest::moveTo(Vec3 worldPoint) { moveScreen(screenOf(worldPoint)); }

void InteractionTest::pressScreen(Vec2 screen) {
  pointer = screen;
  world.input().pushPointerDown(pointer);
  world.frame(kFrame);
}

void InteractionTest::moveScreen(Vec2 screen) {
  pointer = screen;
  world.input().pushPointerMove(pointer);
  world.frame(kFrame);
}

void InteractionTest::release() {
  world.input().pushPointerUp(pointer);
  world.frame(kFrame);
}

// The last step has factor 1 and so ends at the target: from x 0 to 4 in 8 steps, the finger stops
// at 0.5, 1.0 and on to 4.0. That takes 10 frames with the press and lift. Zero steps make it a
// tap.
void InteractionTest::drag(Vec3 from, Vec3 to, int steps) {
  press(from);
  for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  release();
}

void InteractionTest::wait(float seconds) {
  // Rounded, because a quotient just under a whole number would lose a frame if cut off. Less than
  // half a frame runs none.
  const int frames = static_cast<int>(std::lround(seconds / kFrame));
  for (int i = 0; i < frames; ++i) world.frame(kFrame);
}

double InteractionTest::now() { return world.clock().time(); }

}  // namespace mh::test
