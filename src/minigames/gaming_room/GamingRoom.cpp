#include "minigames/gaming_room/GamingRoom.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {
namespace {

// The plane's string swings out to one side, across to the other and back twice, then home.
constexpr GamingRoom::Leg kPlaneSwing[] = {{-50.0f, 1.0f}, {50.0f, 2.0f, 2}, {0.0f, 1.0f}};
constexpr GamingRoom::Leg kRodSwing[] = {{-20.0f, 1.0f}, {15.0f, 2.0f}, {0.0f, 1.0f}};
// A heavy bag only sways a little.
constexpr GamingRoom::Leg kBagSwing[] = {{-5.0f, 1.0f}, {5.0f, 2.0f}, {0.0f, 1.0f}};

}  // namespace

void GamingRoom::describe(Fields<GamingRoom>& f) {
  f.field("ScreenImages", &GamingRoom::ScreenImages);
  f.state("PicturesCount", &GamingRoom::PicturesCount);
}

std::span<const GamingRoom::Leg> GamingRoom::swingOf(std::string_view toyName) {
  if (toyName == kPlane) return kPlaneSwing;
  if (toyName == kRodPicker1 || toyName == kRodPicker2) return kRodSwing;
  if (toyName == kBoxingBag) return kBagSwing;
  return {};
}

void GamingRoom::onPointerDown() {
  hold_.take();
  const std::string& name = gameObject().name();
  if (name == kPlane) {
    playSound("BtnsS");
    spinPropeller();
    // The plane hangs from its parent, which is what swings.
    if (Transform* string = transform().parent()) swing(*string, swingOf(name), 0);
  } else if (name == kRodPicker1 || name == kRodPicker2) {
    playSound("Click");
    swing(transform(), swingOf(name), 0);
  } else if (name == kBoxingBag) {
    playSound("Hitter");
    swing(transform(), swingOf(name), 0);
  } else if (name == kScreen) {
    playSound("Hitter");
    showNextPicture();
  }
}

void GamingRoom::onPointerUp() { hold_.giveBack(); }

void GamingRoom::onDisable() { hold_.giveBack(); }

void GamingRoom::playSound(std::string_view objectName) {
  if (GameObject* o = world().find(objectName))
    if (AudioSource* source = o->getComponent<AudioSource>()) source->play();
}

void GamingRoom::spinPropeller() {
  if (transform().childCount() == 0) return;
  // Not turned back: each press spins it from wherever it is to the same angle again.
  world()
      .tweens()
      .localRotate(*transform().child(0), {0, 0, kPropellerTurn}, kPropellerSeconds, RotateMode::Beyond360)
      .setEase(Ease::Linear);
}

void GamingRoom::swing(Transform& target, std::span<const Leg> legs, std::size_t index) {
  if (index == legs.size()) {
    setPressable(true);
    return;
  }
  // No presses while it swings, so a child hammering on it gets one whole swing.
  setPressable(false);
  const Leg& leg = legs[index];
  TweenHandle turn = world()
                         .tweens()
                         .localRotate(target, {0, 0, leg.angle}, leg.seconds, RotateMode::Shortest)
                         .setEase(Ease::Linear);
  if (leg.loops > 1) turn.setLoops(leg.loops, LoopType::Yoyo);
  // The transform outlives a removed component, so the next leg checks that the toy is still
  // there.
  turn.onComplete([self = ref<GamingRoom>(), targetRef = target.gameObject().ref(), legs, index] {
    if (self && targetRef) self->swing(targetRef->transform(), legs, index + 1);
  });
}

void GamingRoom::setPressable(bool pressable) {
  if (Collider2D* collider = getComponent<Collider2D>()) collider->setEnabled(pressable);
}

void GamingRoom::showNextPicture() {
  // A scene that gives fewer pictures than the cycle uses keeps the picture it shows for the
  // missing ones instead of reading past the list.
  SpriteRenderer* screen = getComponent<SpriteRenderer>();
  if (screen && PicturesCount >= 0 && PicturesCount < static_cast<int>(ScreenImages.size()))
    screen->sprite = ScreenImages[static_cast<std::size_t>(PicturesCount)];
  PicturesCount = PicturesCount == kPictures - 1 ? 0 : PicturesCount + 1;
}

}  // namespace mh
