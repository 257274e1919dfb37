/*
 * Builds scene objects as JSON text and looks them up again once a test has loaded them. A builder
 * returns the text of one object, or of two siblings in the case of the bar, and a test joins such
 * pieces with commas under Room before loading. References between objects are written as full
 * paths, so a piece works only where its path says it stands. The methods of the test class then
 * act on the loaded world; fetching a character or the bar throws when there is none.
 */
#include "characters/CharacterFixture.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "characters/CharacterBarController.h"
#include "characters/CharacterManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace mh::test {

namespace {
// Six decimals are written, so 0 becomes 0.000000. A bar test searches the built text for a
// point's position in exactly this form, so another format would break that search.
std::string num(float v) { return std::to_string(v); }
std::string vec(Vec2 v) { return "[" + num(v.x) + ", " + num(v.y) + "]"; }

// A 0.4 x 0.4 square made of two triangles, standing on the piece's origin.
std::string piece(const std::string& name, int order) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "SpriteMeshRenderer", "sortingOrder": )" +
         std::to_string(order) +
         R"(, "vertices": [[-0.2, 0], [0.2, 0], [0.2, 0.4], [-0.2, 0.4]], "triangles": [0, 1, 2, 0, 2, 3]}]})";
}

// The grip names itself as its only placing point, so a thing put into the hand becomes the grip's
// child. Its reference is the drawn arm of the same side, and the tests expect a held thing to
// draw one above that arm.
std::string hand(const std::string& path, const std::string& side, float x) {
  const std::string grip = path + "/Bones/" + side + "Arm_3/" + side + "Hand/" + side + "Grip";
  return R"({"name": ")" + side + R"(Arm_3", "position": [)" + num(x) + R"(, 1.0], "children": [
      {"name": ")" + side + R"(Hand", "children": [{"name": ")" + side + R"(Grip", "components": [
        {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true},
        {"type": "PlacingObjectData", "arrayOfPoints": [")" + grip + R"("],
         "objectForReference_SMI": ")" + path + "/SpriteMeshes/" + side + R"(Arm_2"}]}]}]})";
}
}  // namespace

std::string figure(const std::string& path, Vec2 position, const FigureOptions& o) {
  // Room/Ann gives Ann. Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole
  // string becomes the name.
  const std::string name = path.substr(path.rfind('/') + 1);
  std::string manager = R"({"type": "CharacterManager", "AutoGetParts": true, "arrayOfDress": [")" + path +
                        R"(/Dress_1", ")" + path + R"(/Dress_2", ")" + path + R"(/Dress_3"])";
  if (!o.managerFields.empty()) manager += ", " + o.managerFields;
  manager += "}";
  // The offset is half the height, so the box reaches from 0 to 2 above the position, which is
  // therefore where the feet are.
  std::string components = R"({"type": "BoxCollider2D", "size": [0.6, 2.0], "offset": [0, 1.0]}, )" + manager;
  if (o.ownArea) components += R"(, {"type": "PlacingObjectData"})";
  // Only Dress_1 starts active, so the outfit number found at start is 0. The left hand comes
  // before the right under Bones, and a test expects the hands in that order.
  return R"({"name": ")" + name + R"(", "tag": "Character", "position": )" + vec(position) + R"(, "scale": )" +
         num(o.scale) + R"(, "components": [)" + components + R"(], "children": [
    {"name": "Bones", "children": [)" +
         hand(path, "Left", 0.4f) + ", " + hand(path, "Right", -0.4f) + R"(]},
    {"name": "SpriteMeshes", "children": [)" +
         piece("RightArm_2", 3) + ", " + piece("LeftArm_2", 4) + ", " + piece("Body", 5) + ", " + piece("Head", 7) + R"(]},
    {"name": "Dress_1", "children": [)" +
         piece("Shirt", 6) + R"(]},
    {"name": "Dress_2", "active": false, "children": [)" +
         piece("Shirt", 6) + R"(]},
    {"name": "Dress_3", "active": false, "children": [)" +
         piece("Shirt", 6) + "]}]}";
}

std::string placingArea(const std::string& name, Vec2 position, Vec2 size, int points, const std::string& fields,
                 const std::string& tag) {
  std::string list, children;
  for (int i = 0; i < points; ++i) {
    const std::string point = "Point" + std::to_string(i + 1);
    // Points run from -0.3 to 0.3 of the width: a width of 2 with three points gives -0.6, 0 and
    // 0.6. A single point sits in the middle, which also avoids dividing by points - 1 = 0.
    const float x = points == 1 ? 0.0f : -size.x * 0.3f + size.x * 0.6f * static_cast<float>(i) / static_cast<float>(points - 1);
    list += std::string(i ? ", " : "") + "\"Room/" + name + "/" + point + "\"";
    children += std::string(i ? ", " : "") + R"({"name": ")" + point + R"(", "position": [)" + num(x) + ", 0]}";
  }
  // The area draws at 10 and hands out 20 to what is placed on it; the sitting test relies on that
  // 20.
  return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": )" + vec(position) + R"(, "components": [
    {"type": "SpriteRenderer", "sprite": "Characters/Bar", "drawMode": 1, "size": )" +
         vec(size) + R"(, "sortingOrder": 10},
    {"type": "BoxCollider2D", "size": )" + vec(size) + R"(, "isTrigger": true},
    {"type": "PlacingObjectData", "isManualMode": true, "sortingOrderOfPlacingObject": 20, "arrayOfPoints": [)" +
         list + "]" + (fields.empty() ? "" : ", " + fields) + R"(}], "children": [)" + children + "]}";
}

std::string bedSheet(const std::string& path, Vec2 position, int patterns, int shown, const std::string& fields) {
  const std::string name = path.substr(path.rfind('/') + 1);
  std::string children, list;
  for (int i = 0; i < patterns; ++i) {
    const std::string p = "Pattern" + std::to_string(i);
    list += std::string(i ? ", " : "") + "\"" + path + "/" + p + "\"";
    // A number outside the patterns, such as -1, leaves them all hidden.
    children += std::string(i ? ", " : "") + R"({"name": ")" + p + R"(", "active": )" + (i == shown ? "true" : "false") +
                R"(, "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Apple", "sortingOrder": 6}]})";
  }
  return R"({"name": ")" + name + R"(", "tag": "BedSheet", "position": )" + vec(position) + R"(, "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Banana", "sortingOrder": 5},
      {"type": "BoxCollider2D", "size": [1, 0.6]},
      {"type": "BedSheetChanger", "arrayOfDress": [)" +
         list + "]" + (fields.empty() ? "" : ", " + fields) + R"(}], "children": [)" + children + "]}";
}

// The pattern number indexes kFoldedLooks directly, so it must lie between 0 and 5.
std::string foldedCloth(const std::string& name, Vec2 at, int holding, const std::string& areas) {
  std::string textures;
  for (size_t i = 0; i < std::size(kFoldedLooks); ++i)
    textures += std::string(i ? ", " : "") + "\"" + kFoldedLooks[i] + "\"";
  std::string list;
  for (size_t start = 0; start < areas.size();) {
    // The last name has no space after it: find returns npos, min cuts that to the length, and
    // start then passes the end and stops the loop. Names need exactly one space between them, and
    // an empty string gives an empty list.
    const size_t end = std::min(areas.find(' ', start), areas.size());
    list += std::string(list.empty() ? "" : ", ") + "\"Room/" + areas.substr(start, end - start) + "\"";
    start = end + 1;
  }
  return R"({"name": ")" + name + R"(", "position": )" + vec(at) + R"(, "components": [
      {"type": "SpriteRenderer", "sprite": ")" +
         std::string(kFoldedLooks[holding]) + R"(", "sortingOrder": 5},
      {"type": "BoxCollider2D", "size": [0.8, 0.8], "offset": [0, 0.4]},
      {"type": "ClothAttacherObjects", "arrayOfFoldedTextures": [)" +
         textures + R"(], "currentIndexHolding": )" + std::to_string(holding) +
         R"(, "targetObjectTag": "BedSheet", "arrayOfAreasToCollideWith": [)" + list +
         R"(], "tappingSound": "Shared/Tap", "arrayOfObjectPlacedSounds": ["Shared/Place"]}]})";
}

std::string ground(const std::string& name, float y, float x0, float x1) {
  // The strip is placed by its middle: 1 to 3 becomes a box 2 wide at x = 2.
  return R"({"name": ")" + name + R"(", "tag": "Ground", "position": [)" + num((x0 + x1) / 2) + ", " + num(y) +
         R"(], "components": [{"type": "BoxCollider2D", "size": [)" + num(x1 - x0) + ", 0.3]}]}";
}

std::string bar(int points, const std::vector<std::string>& figures, const std::string& barFields) {
  std::string children;
  for (int i = 0; i < points; ++i) {
    const std::string point = "Point" + std::to_string(i + 1);
    std::string inside;
    // Figures beyond the number of points are left out. The path includes the point, because the
    // figure's own references must resolve from inside the bar.
    if (i < static_cast<int>(figures.size()))
      inside = R"(, "children": [)" + figure("Room/Bar/" + point + "/" + figures[static_cast<size_t>(i)], {0, 0}, {"", true}) + "]";
    // Three points stand at -3, -1.5 and 0.
    children += std::string(i ? ", " : "") + R"({"name": ")" + point + R"(", "position": [)" +
                num(-3.0f + 1.5f * static_cast<float>(i)) + ", -0.3]" + inside + "}";
  }
  // The button's starting height of 10 equals its height for the hidden panel, in keeping with a
  // bar that starts closed.
  return R"({"name": "Bar", "components": [
      {"type": "SpriteRenderer", "sprite": "Characters/Bar", "drawMode": 1, "size": [12, 1], "sortingOrder": -10},
      {"type": "CharacterBarController", "isAutoGetStandingPoints": true, "characterPanelTransform": "Room/Canvas/BarButton",
       "ButtonYPositionWithHiddenPanel": 10, "ButtonYPositionWithShowingPanel": 140)" +
         (barFields.empty() ? "" : ", " + barFields) + R"(}],
     "children": [)" +
         children + R"(]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "BarButton", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [20, 10],
       "sizeDelta": [100, 100]},
      {"type": "Image"}, {"type": "Button"}]}]})";
}

void CharacterTest::SetUp() {
  InteractionTest::SetUp();
  // Cleared last, so that logCount sees nothing written during the base set-up.
  Log::clear();
}

CharacterManager& CharacterTest::character(std::string_view path) {
  auto* c = object(path).getComponent<CharacterManager>();
  if (!c) throw std::runtime_error("no character at " + std::string(path));
  return *c;
}

CharacterBarController& CharacterTest::theBar() {
  if (!CharacterBarController::instance) throw std::runtime_error("no character bar");
  return *CharacterBarController::instance;
}

void CharacterTest::giveAnimator(std::string_view path, const std::vector<std::string>& states) {
  Animator& animator = object(path).addComponent<Animator>();
  for (const std::string& state : states) {
    std::string error;
    // The clips loop and have no curves, so playing one changes the current state without moving
    // the figure.
    animator.clips.push_back(
        AnimationClip::parse(R"({"name": ")" + state + R"(", "length": 1, "loop": true, "curves": []})", state, error));
  }
  // Must follow the pushes, since the default is the first clip in the list.
  animator.playDefault();
}

// Empty when the object has no animator, so a test can compare the result without a null check.
std::string CharacterTest::stateOf(std::string_view path) {
  auto* animator = object(path).getComponent<Animator>();
  return animator ? animator->currentState() : std::string();
}

int CharacterTest::orderOf(std::string_view rendererPath) {
  return object(rendererPath).getComponent<Renderer>()->sortingOrder();
}

std::string CharacterTest::layerOf(std::string_view rendererPath) {
  return object(rendererPath).getComponent<Renderer>()->sortingLayerName();
}

// Counts captured lines that contain the text, one per line. The log is not cleared here, so a
// test that counts in a loop has to clear it between rounds.
int CharacterTest::logCount(std::string_view line) {
  int n = 0;
  for (const std::string& l : Log::captured())
    if (l.find(line) != std::string::npos) ++n;
  return n;
}

void CharacterTest::openBar() {
  wait(1.0f);  // the closing slide of the scene start
  // Opens the bar directly rather than through its button, so it works whatever state the button
  // is in.
  theBar().OpenPanel();
  wait(1.0f);
}

}  // namespace mh::test
