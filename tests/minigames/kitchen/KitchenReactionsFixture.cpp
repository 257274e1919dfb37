/*
 * Builds a small kitchen as JSON text, loads it and hands its objects to the reaction tests. The
 * helpers below each write one kind of object, and scene() joins them into one room whose paths
 * all start with "Room/". SetUp() loads that text and then notes every object under its starting
 * path. The accessors look things up by that path, so a test can go on calling the meat
 * "Room/Meat" after it has moved to the pan. The reactions also find things by path and child
 * order, so the names, paths and order in the text must agree.
 */
#include "minigames/kitchen/KitchenReactionsFixture.h"

#include <stdexcept>

#include "core/interaction/Interactable.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/scene/ObjectPath.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"

namespace mh::test {

namespace {

// A draggable thing with its own JSON for components beyond the sprite, box and interactable.
std::string thing(const std::string& name, const std::string& tag, Vec2 at, int order, const std::string& areas,
                  const std::string& more = "", const std::string& children = "") {
  // `areas` is pasted between brackets and must already be quoted paths parted by commas. `more`
  // (components) and `children` bring their own commas only when they are not empty, which keeps
  // the JSON valid either way.
  return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(at.x) + ", " +
         std::to_string(at.y) + R"(], "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Apple", "sortingOrder": )" + std::to_string(order) + R"(},
      {"type": "BoxCollider2D", "size": [0.8, 0.8]},
      {"type": "Interactable", "arrayOfAreasToCollideWith": [)" + areas + "]}" + (more.empty() ? "" : ", " + more) +
         "]" + (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

// A placing region with its points, and `reaction` (a component's JSON) beside it.
std::string region(const std::string& name, Vec2 at, const std::string& path, const std::string& reaction,
                   int points = 1, const std::string& tag = "Untagged") {
  // `path` must be the region's full path in the loaded scene, since the points are listed by path
  // while the children are made by name. Two points for "Room/Pan" give the list "Room/Pan/P1",
  // "Room/Pan/P2" and children at x = -0.5 and 0.5, both within the box 2 wide.
  std::string list, children;
  for (int i = 1; i <= points; ++i) {
    list += (i > 1 ? ", " : "") + std::string("\"") + path + "/P" + std::to_string(i) + "\"";
    children += (i > 1 ? ", " : "") + std::string(R"({"name": "P)") + std::to_string(i) + R"(", "position": [)" +
                std::to_string(-0.5 + (i - 1)) + ", 0]}";
  }
  return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(at.x) + ", " +
         std::to_string(at.y) + R"(], "components": [
      {"type": "BoxCollider2D", "size": [2, 1]},
      {"type": "PlacingObjectData", "isManualMode": true, "sortingOrderOfPlacingObject": 30, "arrayOfPoints": [)" +
         list + "]}" + (reaction.empty() ? "" : ", " + reaction) + R"(], "children": [)" + children + "]}";
}

// Silent at the start, so playing() turns true only when a reaction starts the sound. In this
// scene only FrySound loops; the others, WaterSoundLoop included, play through once.
std::string sound(const std::string& name, bool loop = false) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "AudioSource", "clip": "Shared/Sizzle", "playOnAwake": false, "loop": )" +
         (loop ? "true" : "false") + "}]}";
}

// Invisible by default, at alpha 0, and drawn at order 6, just above the meat's 5, so raising the
// alpha covers the raw picture with the cooked one.
std::string overlay(const std::string& name, float alpha = 0.0f) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/MeatCooked", "sortingOrder": 6, "color": [1, 1, 1, )" +
         std::to_string(alpha) + "]}]}";
}

// Stays idle until something plays it and stops by itself after its two seconds, so a test can
// tell a started stream from an idle one.
std::string particles(const std::string& name) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": false, "duration": 2}]})";
}

// A component for the `more` argument of thing(). Where another component follows, it is wrapped
// in std::string first, because two C strings cannot be joined with +.
const char* kKinematic = R"({"type": "Rigidbody2D", "bodyType": 1})";

}  // namespace

// Each piece is followed by a comma except the cup, which must stay last. The jug and the teapot
// start at the same coordinates as in the real kitchen. Counted from 0, the jug's children are the
// lid, FruitCatch, TeaP, Part3, Part4, Fruits and Juice; Part3 and Part4 are bare and only keep
// the last two at 5 and 6.
std::string KitchenReactionsTest::scene() {
  // The jug's children in the order the juicer counts them: 5 is the fruit going in, 6 the juice.
  const std::string jugChildren =
      R"({"name": "JuicerMachineJugLid", "position": [0, 0.6]},
         {"name": "FruitCatch", "tag": "Fruit", "position": [0, 0.9], "components": [
            {"type": "BoxCollider2D", "size": [0.8, 0.5]},
            {"type": "PlacingObjectData", "arrayOfPoints": ["Room/Jug/FruitCatch/P"]},
            {"type": "FruitEffect"}], "children": [{"name": "P"}]},
         )" + particles("TeaP") + R"(, {"name": "Part3"}, {"name": "Part4"},
         {"name": "Fruits", "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Orange", "sortingOrder": 9, "color": [1, 1, 1, 0]}]},
         {"name": "Juice", "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Jug", "sortingOrder": 8, "color": [1, 1, 1, 0]}]})";
  // The slot that takes the jug is the child "Glass", not Glass1 itself, so the jug's area is
  // "Room/Glass1/Glass", while JuiceAnim is given the whole glass as "Room/Glass1".
  const std::string glassChildren =
      R"({"name": "Glass", "components": [
            {"type": "BoxCollider2D", "size": [0.8, 0.8]},
            {"type": "PlacingObjectData", "arrayOfPoints": ["Room/Glass1/Glass/Point"]},
            {"type": "JuiceAnim", "Jug": "Room/Jug", "Glass": "Room/Glass1"}],
          "children": [{"name": "Point", "position": [0, 0.3]},
                       {"name": "GlassJuice", "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Cup", "sortingOrder": 12, "color": [1, 1, 1, 0]}]}]})";
  // The cup is smaller than life, so the teapot poured into it would come home smaller too.
  const std::string cup = R"({"name": "Cup", "position": [-4.5, 0], "scale": 0.8, "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Cup", "sortingOrder": 5},
      {"type": "BoxCollider2D", "size": [0.8, 0.8]},
      {"type": "Interactable"},
      {"type": "PlacingObjectData", "arrayOfPoints": ["Room/Cup/P"]},
      {"type": "TeaAnim", "Jug": "Room/Teapot"}], "children": [{"name": "P", "position": [0, 0.3]}]})";
  // The meat lists both the pan and the freezer, so one test can fry it and make it raw again.
  // WaterLevel has a y scale of 0, so the pot starts empty and filling it shows as a growing
  // scale.
  return roomScene(
      region("Pan", {-4, 2}, "Room/Pan", R"({"type": "Cooking"})", 2) + ",\n" +
      region("Freezer", {-1.5, 2}, "Room/Freezer", R"({"type": "MeetColorReset"})", 2) + ",\n" +
      region("Sink", {1, 2}, "Room/Sink", R"({"type": "Water"})") + ",\n" +
      region("FireArea", {3.5, 2}, "Room/FireArea", R"({"type": "FireBurner", "parti": "Room/Fire"})") + ",\n" +
      particles("Fire") + ",\n" + sound("FrySound", true) + ",\n" + sound("WaterSoundLoop") + ",\n" +
      sound("FireP") + ",\n" +
      thing("Meat", "Meat", {-4, -1.5}, 5, R"("Room/Pan", "Room/Freezer")", "", overlay("Cooked")) + ",\n" +
      thing("Frige_Food18", "JuiceAnims", {-2, -1.5}, 5, R"("Room/Jug/FruitCatch")",
            std::string(kKinematic) + R"(, {"type": "FruitAnim"})") + ",\n" +
      thing("Plum", "JuiceAnims", {-1, -1.5}, 5, R"("Room/Jug/FruitCatch")",
            std::string(kKinematic) + R"(, {"type": "FruitAnim"})") + ",\n" +
      thing("Vegetable1", "JuiceAnims", {0, -1.5}, 5, R"("Room/Jug/FruitCatch")",
            std::string(kKinematic) + R"(, {"type": "FruitAnim"})") + ",\n" +
      thing("Pot", "Untagged", {1, -1.5}, 5, R"("Room/Sink")", "",
            R"({"name": "WaterLevel", "scale": [0.8844986, 0, 1], "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Cup", "sortingOrder": 6}]})") + ",\n" +
      thing("Wood", "Woods", {3.5, -1.5}, 5, R"("Room/FireArea")", std::string(kKinematic) + R"(, {"type": "FireHendle"})") + ",\n" +
      thing("Jug", "Untagged", {4.031f, 0.299f}, 7, R"("Room/Glass1/Glass")", "", jugChildren) + ",\n" +
      thing("Glass1", "Untagged", {1.5f, -0.2f}, 10, "", "", glassChildren) + ",\n" +
      thing("Teapot", "Untagged", {-3.077f, -2.35f}, 7, R"("Room/Cup")", "", particles("Stream")) + ",\n" + cup);
}

void KitchenReactionsTest::SetUp() {
  InteractionTest::SetUp();
  loadScene(scene());
  // This must come after the load and before anything is dragged, as a move under another parent
  // changes an object's path. The map keeps a Ref to each object, not a copy, so lookups show its
  // present state.
  for (GameObject* o : world.allObjects()) byStartPath_.emplace(ObjectPath::of(*o), o->ref());
}

// Throws for a path that was not in the scene at the start and for an object whose Ref no longer
// holds, so a mistyped path ends the test with its name in the message.
GameObject& KitchenReactionsTest::the(std::string_view path) {
  const auto found = byStartPath_.find(path);
  if (found == byStartPath_.end() || !found->second) throw std::runtime_error("no object " + std::string(path));
  return *found->second;
}

// Like the other accessors below, this dereferences the component without a check, so the path
// must name an object that has one.
Interactable& KitchenReactionsTest::itemOf(std::string_view path) { return *the(path).getComponent<Interactable>(); }
PlacingObjectData& KitchenReactionsTest::regionOf(std::string_view path) {
  return *the(path).getComponent<PlacingObjectData>();
}
// Asks for the base class, which also finds a SpriteRenderer; that is the only kind of renderer
// this scene's text creates.
Renderer& KitchenReactionsTest::picture(std::string_view path) { return *the(path).getComponent<Renderer>(); }
float KitchenReactionsTest::alpha(std::string_view path) { return picture(path).color().a; }
bool KitchenReactionsTest::playing(std::string_view soundObject) {
  return the(soundObject).getComponent<AudioSource>()->isPlaying();
}
// Tells whether the placing component is switched on, which is separate from whether its object is
// active.
bool KitchenReactionsTest::regionOn(std::string_view path) { return regionOf(path).enabled(); }

}  // namespace mh::test
