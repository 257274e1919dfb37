/*
 * Slides a strip of characters into and out of view while the camera moves the opposite way, and
 * handles touches on that strip. An open or a close locks the button, starts one slide() and hands
 * it the function that ends it, opened() or closed(), which unlocks the button and records the new
 * state. `stop` gates the touch handlers: it is true from the moment a close begins until an open
 * has arrived. A character let go over the bar goes through OnTouchEnded() to takeIn(), which
 * parents it to a standing point.
 */
#include "characters/CharacterBarController.h"

#include <algorithm>

#include "characters/CharacterManager.h"
#include "core/camera/CameraController.h"
#include "core/input/MainScript.h"
#include "core/interaction/AnimatorPlayback.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "objects/AttacherObjects.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/skeleton/SpriteMeshRenderer.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace mh {

namespace {
// Shared by the bar, the button, the camera and the characters' scaling. Only the camera's tween
// reports the arrival, so the others must not take longer than it does.
constexpr float kSlideTime = 0.8f;
constexpr float kStepAsideTime = 0.25f;
// A taken standing point counts as this far away when looking for a free one.
constexpr float kTakenDistance = 100.0f;

// Covers both plain sprites and skeleton meshes, so a figure built from the two kinds is not split
// across layers.
void putRenderersOnLayer(GameObject& root, const std::string& layer) {
  for (SpriteRenderer* r : root.getComponentsInChildren<SpriteRenderer>()) r->setSortingLayerName(layer);
  for (SpriteMeshRenderer* r : root.getComponentsInChildren<SpriteMeshRenderer>()) r->setSortingLayerName(layer);
}

void setHandsActive(CharacterManager& character, bool active) {
  for (const Ref<Transform>& hand : character.arrayOfHands)
    if (hand) hand->gameObject().setActive(active);
}
}  // namespace

void CharacterBarController::describe(Fields<CharacterBarController>& f) {
  f.field("isScrollingOff", &CharacterBarController::isScrollingOff);
  f.state("isCharacterPanelOpen", &CharacterBarController::isCharacterPanelOpen);
  f.field("isAutoGetStandingPoints", &CharacterBarController::isAutoGetStandingPoints);
  f.field("arrayOfStandingPoints", &CharacterBarController::arrayOfStandingPoints);
  f.field("CharacterScalingUpFactor", &CharacterBarController::CharacterScalingUpFactor);
  f.field("CharacterScalingDownFactor", &CharacterBarController::CharacterScalingDownFactor);
  f.field("MakeScalingUpFactor_CharacterScale", &CharacterBarController::MakeScalingUpFactor_CharacterScale);
  f.field("characterPanelTransform", &CharacterBarController::characterPanelTransform);
  f.state("characterPanelButton", &CharacterBarController::characterPanelButton);
  f.field("ButtonYPositionWithHiddenPanel", &CharacterBarController::ButtonYPositionWithHiddenPanel);
  f.field("ButtonYPositionWithShowingPanel", &CharacterBarController::ButtonYPositionWithShowingPanel);
  f.state("stop", &CharacterBarController::stop);
  f.state("onTouchMove", &CharacterBarController::onTouchMove);
  f.state("panelHeight", &CharacterBarController::panelHeight);
  f.state("originalPositionY", &CharacterBarController::originalPositionY);
  f.state("cameraInitPositionY", &CharacterBarController::cameraInitPositionY);
  f.state("minimum_CameraX", &CharacterBarController::minimum_CameraX);
  f.state("maximum_CameraX", &CharacterBarController::maximum_CameraX);
  f.method("CalculatePositionsData", &CharacterBarController::CalculatePositionsData);
  f.method("PanelButtonFunction", &CharacterBarController::PanelButtonFunction);
  f.method("OpenPanel", &CharacterBarController::OpenPanel);
  f.method("ClosePanel", &CharacterBarController::ClosePanel);
  f.classWide("instance", &CharacterBarController::instance);
}

void CharacterBarController::awake() { instance = ref<CharacterBarController>(); }

// Each subscription here has its match in onDisable(); one added here must be added there too.
void CharacterBarController::onEnable() {
  MainScript::OnMouseDown.subscribe(*this, &CharacterBarController::OnTouchBegin);
  MainScript::OnMouseMoved.subscribe(*this, &CharacterBarController::OnTouchMoved);
  MainScript::OnMouseEnded.subscribe(*this, &CharacterBarController::OnTouchEnded);
}

void CharacterBarController::onDisable() {
  // A room left while the bar still slides never sees the slide end: its hold goes with it, or
  // the class-wide flag would keep every later room from panning.
  cameraHold_.giveBack();
  MainScript::OnMouseDown.unsubscribe(*this, &CharacterBarController::OnTouchBegin);
  MainScript::OnMouseMoved.unsubscribe(*this, &CharacterBarController::OnTouchMoved);
  MainScript::OnMouseEnded.unsubscribe(*this, &CharacterBarController::OnTouchEnded);
}

void CharacterBarController::start() {
  if (Camera* main = world().mainCamera()) myCamera = main->ref<Camera>();
  if (auto* bar = getComponent<SpriteRenderer>()) myBarRenderer = bar->ref<SpriteRenderer>();
  // Must run before CalculatePositionsData(): this moves the bar to its closed place, and the next
  // call records that place as the one every close returns to. It also needs the camera and the
  // renderer found above, and does nothing without them.
  SetPanelRelatedSettings();
  CalculatePositionsData();
  // Replaces the listed points with the bar's children, in child order. It has to come before the
  // calls below that go through charactersInBar(), which reads this list.
  if (isAutoGetStandingPoints) {
    arrayOfStandingPoints.clear();
    for (Transform* child : transform().children()) arrayOfStandingPoints.push_back(child->gameObject().transformRef());
  }
  if (MakeScalingUpFactor_CharacterScale)
    for (GameObject* character : charactersInBar())
      if (auto* item = character->getComponent<Interactable>())
        item->originalScale = {CharacterScalingUpFactor, CharacterScalingUpFactor, 1.0f};
  putRenderersOnLayer(gameObject(), "Character_Layer");
  if (characterPanelTransform)
    if (auto* button = characterPanelTransform->gameObject().getComponent<Button>()) {
      characterPanelButton = button->ref<Button>();
      // The listener holds a Ref instead of a bare `this`, so a press after the bar is gone does
      // nothing.
      Ref<CharacterBarController> self = ref<CharacterBarController>();
      button->addListener([self] {
        if (self) self->PanelButtonFunction();
      });
    }
  // At the start the bar and the camera already rest where a close takes them: the camera is
  // not held for a slide that does not move it, so the room pans from its first frame.
  close(false);
}

// ---------------------------------------------------------------------------------------------
// Placement

void CharacterBarController::SetPanelRelatedSettings() {
  if (!myCamera || !myBarRenderer) return;
  // Half the view's width in world units: an orthographic size of 5 on a 1600 by 800 screen gives
  // 10.
  const float h = myCamera->orthographicSize * Camera::screenWidth() / Camera::screenHeight();
  panelHeight = myBarRenderer->bounds().size.y;
  const Vec3 at = transform().position();
  const float cameraY = myCamera->transform().position().y;
  // Puts the bar's top edge maxHeightFromCenter below the camera, for a sprite centred on its
  // transform. With the camera at 0, a limit of 5 and a panel 2 high, the centre goes to -6 and
  // the top edge to -5.
  transform().setPosition({at.x, cameraY - MainScript::maxHeightFromCenter - 0.5f * panelHeight, at.z});
  const float w = myBarRenderer->bounds().size.x;
  const float x = transform().localPosition().x;
  // These limit the bar's own local x when it scrolls, so that its ends never come inside the
  // view. With h 10, x 0 and a bar 30 wide they are 10 - 15 = -5 and 15 - 10 = 5.
  minimum_CameraX = h + (x - 0.5f * w);
  maximum_CameraX = x + 0.5f * w - h;
  if (isScrollingOff) {
    // Stretched to the view's width, the bar has a single place to be.
    isScrollingOff = false;
    myBarRenderer->drawMode = SpriteDrawMode::Sliced;
    // At x 0 this comes to twice h, the view's full width: a bar 12 wide with h 10 has a minimum
    // of 4, and 12 + 8 = 20.
    myBarRenderer->size = {w + 2.0f * minimum_CameraX, myBarRenderer->bounds().size.y};
    // The limits above came from the old width, so they are measured again. The flag is already
    // cleared, which keeps this to one extra call.
    SetPanelRelatedSettings();
  }
}

void CharacterBarController::CalculatePositionsData() {
  if (Camera* main = world().mainCamera()) myCamera = main->ref<Camera>();
  // The bar's height is kept in local space and the camera's in world space, matching the
  // localMoveY and moveY calls in slide().
  originalPositionY = transform().localPosition().y;
  if (myCamera) cameraInitPositionY = myCamera->transform().position().y;
}

// ---------------------------------------------------------------------------------------------
// Standing points

std::vector<GameObject*> CharacterBarController::charactersInBar() const {
  // Looks at the first child of each point only. Empty and missing points are skipped, so an index
  // into this list is not a standing point's index.
  std::vector<GameObject*> out;
  for (const Ref<Transform>& point : arrayOfStandingPoints)
    if (point && point->childCount() > 0) out.push_back(&point->child(0)->gameObject());
  return out;
}

// Counts taken and free points alike, which is what openGapFor() needs. It returns 0 when no point
// exists, so a caller must still check the point itself.
int CharacterBarController::FindTheNearestChildPoint(Transform& objectDragged) {
  const Vec3 at = objectDragged.position();
  int best = 0;
  float bestDistance = 0;
  bool found = false;
  for (size_t i = 0; i < arrayOfStandingPoints.size(); ++i) {
    const Transform* point = arrayOfStandingPoints[i].get();
    if (!point) continue;
    const float d = glm::distance(at, point->position());
    if (!found || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
      found = true;
    }
  }
  return best;
}

int CharacterBarController::FindTheNearestChild_WithoutParent(Transform& objectDragged) {
  const Vec3 at = objectDragged.position();
  int best = 0;
  float bestDistance = 0;
  for (size_t i = 0; i < arrayOfStandingPoints.size(); ++i) {
    const Transform* point = arrayOfStandingPoints[i].get();
    // A missing point counts as taken. Ties keep the lower index: two taken points at 100 followed
    // by a free one at distance 3 give index 2.
    const float d = point && point->childCount() == 0 ? glm::distance(at, point->position()) : kTakenDistance;
    if (i == 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void CharacterBarController::ScaleUpCharacter() {
  for (GameObject* character : charactersInBar()) {
    world().tweens().scale(character->transform(), CharacterScalingUpFactor, kSlideTime);
    // A character in the bar has no active placing area and no active hands.
    // CharacterManager::InteractedWith() turns both back on when it is let go in the room;
    // ScaleDownCharacter() leaves them as they are.
    if (auto* area = character->getComponent<PlacingObjectData>()) area->setEnabled(false);
    if (auto* manager = character->getComponent<CharacterManager>()) setHandsActive(*manager, false);
  }
}

void CharacterBarController::ScaleDownCharacter() {
  for (GameObject* character : charactersInBar())
    world().tweens().scale(character->transform(), CharacterScalingDownFactor, kSlideTime);
}

void CharacterBarController::setButtonInteractable(bool interactable) {
  if (characterPanelButton) characterPanelButton->interactable = interactable;
}

void CharacterBarController::tweenButtonY(float y, float duration) {
  Transform* button = characterPanelTransform.get();
  if (!button) return;
  TweenManager& tweens = world().tweens();
  // slide() stops the tweens of the bar and the camera, but the button's earlier one has to be
  // ended here, or two would pull it to different heights.
  tweens.kill(button->gameObject());
  // A UI button is laid out by its rectangle, whose offset is its local height.
  if (auto* rect = button->gameObject().getComponent<RectTransform>()) {
    // The tween may outlast the button, so each step checks the Ref before writing.
    Ref<RectTransform> target = rect->ref<RectTransform>();
    tweens.value(button->gameObject(), rect->anchoredPosition.y, y, duration, [target](float v) {
      if (target) target->anchoredPosition.y = v;
    });
  } else {
    tweens.localMoveY(*button, y, duration);
  }
}

void CharacterBarController::slide(float barY, float buttonY, float cameraY, void (CharacterBarController::*arrived)()) {
  TweenManager& tweens = world().tweens();
  // A new slide replaces one still running (a save closing a bar that is still opening), so
  // only the newest one finishes.
  tweens.kill(transform());
  tweenButtonY(buttonY, kSlideTime);
  tweens.localMoveY(transform(), barY, kSlideTime);
  Ref<CharacterBarController> self = ref<CharacterBarController>();
  // Without a camera there is no tween to report the arrival, so the end state is set at once.
  if (!myCamera) {
    (this->*arrived)();
    return;
  }
  tweens.kill(myCamera->transform());
  // The finishing function hangs on this tween, so the bar may be gone by the time it runs; the
  // Ref guards that.
  tweens.moveY(myCamera->transform(), cameraY, kSlideTime).onComplete([self, arrived] {
    if (self) (self.get()->*arrived)();
  });
}

void CharacterBarController::OpenPanel() {
  setButtonInteractable(false);
  cameraHold_.take();
  // closed() switched the object off, so it is switched on again before anything slides.
  gameObject().setActive(true);
  ScaleUpCharacter();
  // With the bar resting at -6, a panel 2 high and the camera resting at 0, the bar goes up to -4
  // and the camera down to -2.
  slide(originalPositionY + panelHeight, ButtonYPositionWithShowingPanel, cameraInitPositionY - panelHeight,
        &CharacterBarController::opened);
}

void CharacterBarController::opened() {
  cameraHold_.giveBack();
  // Touches and dragging are let in only on arrival, so nothing can be picked up from a bar still
  // on the move.
  stop = false;
  setButtonInteractable(true);
  isCharacterPanelOpen = true;
  for (GameObject* character : charactersInBar())
    if (auto* item = character->getComponent<Interactable>()) item->isAllowToDrag = true;
}

void CharacterBarController::ClosePanel() { close(true); }

void CharacterBarController::close(bool holdCamera) {
  setButtonInteractable(false);
  if (holdCamera) cameraHold_.take();
  // The reverse of opening: touches and dragging are shut off before the bar moves, not when it
  // arrives.
  stop = true;
  for (GameObject* character : charactersInBar())
    if (auto* item = character->getComponent<Interactable>()) item->isAllowToDrag = false;
  // Toys tied to the bar go back to their places before it slides away. One that has not
  // started yet (the scene-start close) is still where the scene put it, and does not know
  // its place yet.
  for (AttacherObjects* attacher : gameObject().getComponentsInChildren<AttacherObjects>())
    if (attacher->hasStarted()) attacher->ResetAttacherObject();
  ScaleDownCharacter();
  slide(originalPositionY, ButtonYPositionWithHiddenPanel, cameraInitPositionY, &CharacterBarController::closed);
}

void CharacterBarController::closed() {
  cameraHold_.giveBack();
  // Switched off only after the slide, so the bar stays visible on its way down. The close made in
  // start() ends here as well.
  gameObject().setActive(false);
  setButtonInteractable(true);
  isCharacterPanelOpen = false;
}

void CharacterBarController::PanelButtonFunction() {
  // Runs before the slide so that a character held over an open bar already stands on a point, and
  // is scaled and locked with the rest.
  if (ItemMover::selectedItem) OnTouchEnded();
  // `stop` decides, not isCharacterPanelOpen, which changes only on arrival: a call made while the
  // bar is closing opens it again.
  if (stop)
    OpenPanel();
  else
    ClosePanel();
}

// ---------------------------------------------------------------------------------------------
// Touches

bool CharacterBarController::barContains(Vec3 worldPoint) const {
  // Compares x and y only, so depth does not matter. Without a renderer, no point counts as
  // inside.
  return myBarRenderer && myBarRenderer->bounds().contains(Vec2(worldPoint));
}

// Callers must have checked myCamera first.
Vec3 CharacterBarController::pointerInWorld() const {
  Vec3 p = myCamera->screenToWorld(world().input().mousePosition());
  p.z = 0;
  return p;
}

void CharacterBarController::OnTouchBegin(Vec3 mosPosition) {
  if (!myCamera) return;
  location = myCamera->screenToWorld(mosPosition);
  location.z = 0;
  if (stop) return;
  if (!barContains(location)) return;
  // Keeps the room from panning under a finger that scrolls the bar. onTouchMove, set below, tells
  // OnTouchEnded() that this hold is the bar's to release.
  CameraController::stop = true;
  TouchStartingPosition = world().input().mousePosition();
  PanelStartingPostion = transform().localPosition();
  onTouchMove = true;
}

void CharacterBarController::OnTouchMoved() {
  if (stop || !onTouchMove || !myCamera) return;
  location = pointerInWorld();
  // While something is held the bar does not scroll. The gap opens only for a touch that began on
  // the bar, since onTouchMove is required above.
  if (GameObject* held = ItemMover::selectedItem.get()) {
    if (held->compareTag("Character") && barContains(held->transform().position())) openGapFor(*held);
    return;
  }
  if (!barContains(location)) return;
  currentTouchPosition = world().input().mousePosition();
  // Both ends are converted with the camera as it stands now, so a camera that has moved since the
  // touch began does not shift the result.
  const float dx = myCamera->screenToWorld(currentTouchPosition).x - myCamera->screenToWorld(TouchStartingPosition).x;
  // A bar narrower than the view (and not stretched to it) has no range to scroll in.
  if (minimum_CameraX > maximum_CameraX) return;
  const Vec3 local = transform().localPosition();
  // Measured from where the bar was when the touch began, so steps do not add up errors. From 0
  // with limits -5 and 5, a drag of 7 stops at 5. std::clamp needs the lower limit not above the
  // upper, which the check before this ensures.
  transform().setLocalPosition(
      {std::clamp(PanelStartingPostion.x + dx, minimum_CameraX, maximum_CameraX), local.y, local.z});
}

void CharacterBarController::openGapFor(GameObject& held) {
  const int count = static_cast<int>(arrayOfStandingPoints.size());
  int a = FindTheNearestChildPoint(held.transform());
  int e = 0;
  // Takes the free point with the lowest index, not the one nearest to the held character.
  for (int i = 0; i < count; ++i)
    if (arrayOfStandingPoints[static_cast<size_t>(i)] && arrayOfStandingPoints[static_cast<size_t>(i)]->childCount() == 0) {
      e = i;
      break;
    }
  // Each character between the nearest point and the free one steps one place toward the free
  // one, so the nearest point ends up free.
  auto stepAside = [this](int from, int to) {
    Transform* source = arrayOfStandingPoints[static_cast<size_t>(from)].get();
    Transform* target = arrayOfStandingPoints[static_cast<size_t>(to)].get();
    if (!source || !target || source->childCount() == 0) return;
    // In a run of steps a point briefly holds two characters. The first child must be the one that
    // stood there before, so that it moves on and the newcomer stays.
    Transform& character = *source->child(0);
    character.setParent(target, true);
    world().tweens().localMoveX(character, 0.0f, kStepAsideTime);
  };
  // One of the two loops runs at most. With point 3 free and point 1 nearest, the character on 1
  // goes to 2, the one on 2 goes to 3, and point 1 is left free.
  for (; a < e; ++a) stepAside(a, a + 1);
  for (; a > e; --a) stepAside(a, a - 1);
}

void CharacterBarController::OnTouchEnded() {
  // Only a hold the bar took itself (a touch that began on it) is the bar's to end: a drag in
  // the room keeps the camera still until its own release is over.
  if (onTouchMove) CameraController::stop = false;
  onTouchMove = false;
  GameObject* held = ItemMover::selectedItem.get();
  // The character's own position counts here, not the finger's.
  if (!held || !held->compareTag("Character") || !barContains(held->transform().position())) return;
  // With no standing point there is nowhere to take it: the drag controller lets it go as
  // usual, and the character goes back to where its drag began.
  const int i = FindTheNearestChild_WithoutParent(held->transform());
  // The search answers 0 even for an empty list, so the index is checked before it is used.
  Transform* point = i < static_cast<int>(arrayOfStandingPoints.size()) ? arrayOfStandingPoints[static_cast<size_t>(i)].get() : nullptr;
  if (!point) return;
  // Cleared only once a point is certain; the returns above leave the character held for its usual
  // release.
  ItemMover::selectedItem.reset();
  takeIn(*held, *point);
}

// Gives a character that arrives while the bar is up the state ScaleUpCharacter() gave the others,
// but at once instead of over a slide.
void CharacterBarController::takeIn(GameObject& character, Transform& point) {
  putRenderersOnLayer(character, "Character_Layer");
  Transform& t = character.transform();
  t.setParent(&point, true);
  t.setLocalPosition({0, 0, 0});
  t.setLocalScale({CharacterScalingUpFactor, CharacterScalingUpFactor, 1.0f});
  playFirstAnimatorState(character);
  if (auto* item = character.getComponent<Interactable>()) item->StopLoopSound();
  if (auto* manager = character.getComponent<CharacterManager>()) {
    // Whatever the hands hold goes home: a character in the bar holds nothing.
    for (const Ref<Transform>& hand : manager->arrayOfHands) {
      if (!hand) continue;
      // Held things hang two levels down: the hand's first child is the grip, and the grip's first
      // child is the thing. Either level can be empty.
      Transform* grip = hand->child(0);
      if (grip && grip->childCount() > 0)
        if (auto* heldItem = grip->child(0)->gameObject().getComponent<Interactable>()) {
          heldItem->StopLoopSound();
          heldItem->ResetMe();
        }
      // Done last, so the held thing is sent home while its hand is still active.
      hand->gameObject().setActive(false);
    }
  }
  if (auto* area = character.getComponent<PlacingObjectData>()) area->setEnabled(false);
}

}  // namespace mh
