/*
 * Drives the wash partly by polling and partly by callbacks. update() counts the children of the
 * heap and the basket to notice that all clothes are in; the steps between are started by calls
 * from outside, such as DragCloth delivering the bucket or a bottle. A step runs a tween whose
 * completion looks its objects up again by name, moves the guide arrow and opens the next step by
 * adding a DragCloth, enabling a door button or setting MachineBtnOn. That hand-over is what keeps
 * the order fixed.
 */
#include "minigames/laundry/ClothWash.h"

#include <functional>
#include <string>

#include "ads/MobAdsNetwork.h"
#include "decorations/ScaleBtnEffect.h"
#include "minigames/common/GameAspect.h"
#include "minigames/common/IntroTitle.h"
#include "minigames/common/TaskCelebration.h"
#include "minigames/laundry/DragCloth.h"
#include "minigames/laundry/GuideArrow.h"
#include "minigames/laundry/MachineDoorBtn.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Routine.h"
#include "platform/tween/TweenManager.h"

namespace mh {
namespace {

// Where the bucket and the bottles come to and go to (local to their parents), the angles they
// pour at, and the drum's spin.
constexpr Vec3 kBucketAtMachine{2.85f, -1.73f, 0};
constexpr Vec3 kBucketAway{10.3f, -1.73f, 0};
constexpr Vec3 kBottle1In{2.0f, -1.91f, 0};
constexpr Vec3 kBottle2In{1.13f, -1.87f, 0};
constexpr Vec3 kBottleAway{-10.88f, 1.1f, 0};
constexpr float kBucketTip = 90.0f;
constexpr float kBottleTip = 108.63f;
constexpr float kDrumTarget = -2474.74f;
constexpr float kSpringAmplitude = 0.5f, kSpringPeriod = 0.5f;

GameObject* named(World& world, const char* name) { return world.find(name); }

void setAlpha(GameObject* object, float alpha) {
  if (!object) return;
  if (auto* sprite = object->getComponent<SpriteRenderer>()) sprite->setColor({1, 1, 1, alpha});
}

void playSound(World& world, const char* name, bool on) {
  if (GameObject* o = named(world, name))
    if (auto* source = o->getComponent<AudioSource>()) on ? source->play() : source->stop();
}

void setButtonEnabled(World& world, const char* name, bool enabled) {
  if (GameObject* o = named(world, name))
    if (auto* button = o->getComponent<MachineDoorBtn>()) button->setEnabled(enabled);
}

void giveDragCloth(World& world, const char* name) {
  if (GameObject* o = named(world, name)) o->addComponent<DragCloth>();
}

}  // namespace

void ClothWash::describe(Fields<ClothWash>& f) {
  f.field("NextBtn", &ClothWash::NextBtn);
  f.field("arrayOfWashedClothSprites", &ClothWash::arrayOfWashedClothSprites);
  f.state("BaltiM", &ClothWash::BaltiM);
  f.state("Next", &ClothWash::Next);
  f.method("NextScene", &ClothWash::NextScene);
  f.classWide("MachineBtnOn", &ClothWash::MachineBtnOn);
}

ClothWash* ClothWash::find(World& world) {
  GameObject* holder = world.find(kObjectName);
  return holder ? holder->getComponent<ClothWash>() : nullptr;
}

// Numbers start at 1, so the names run from "Cloth1" to "Cloth7"; the sprite array is indexed one
// lower.
std::string ClothWash::clothName(int n) { return "Cloth" + std::to_string(n); }

void ClothWash::start() {
  World& w = world();
  GameAspect::applyToMainCamera(w);
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->showBanner();
  BaltiM = true;
  Next = true;
  // This flag is static and outlives the component, so without the reset a second visit would
  // begin with the knob already free to turn.
  MachineBtnOn = false;
  if (NextBtn) NextBtn->setActive(false);
  setAlpha(named(w, "Rolling"), 0);
  // The door stays dead until BaltiBM has sent the bucket away.
  setButtonEnabled(w, "MachineDoor", false);
  // The title is a picture that pops in and out over the first seconds; the clothes do not wait
  // for it.
  IntroTitle::play(w, {});
  startRoutine(ClothD());
}

Routine ClothWash::ClothD() {
  co_await wait(0.5f);
  makeClothesDraggable();
}

// Runs twice, at the start and after the wash. In between ClothCollider has destroyed each cloth's
// drag and box, so the second run does not double them, and DragCloth::awake builds the missing
// box anew.
void ClothWash::makeClothesDraggable() {
  for (int n = 1; n <= kCloths; ++n)
    if (GameObject* cloth = named(world(), clothName(n).c_str())) {
      cloth->addComponent<DragCloth>();
      cloth->addComponent<ScaleBtnEffect>();
    }
}

void ClothWash::update() {
  World& w = world();
  GameObject* heap = named(w, "AllCloths");
  // The count stays at seven on the frames that follow, so BaltiM is what lets this step run once
  // instead of on every update.
  if (heap && heap->transform().childCount() == kCloths && BaltiM) {
    TaskCelebration::play(w);
    ClothSet();
    // The opening takes nothing more.
    if (GameObject* opening = named(w, "MachineClothCollider")) {
      if (auto* circle = opening->getComponent<CircleCollider2D>()) w.destroy(*circle);
      if (auto* body = opening->getComponent<Rigidbody2D>()) w.destroy(*body);
    }
    BaltiM = false;
  }
  GameObject* basket = named(w, "Basket");
  // BasketCloth parents each delivered cloth here. The count rests at thirteen after the last one,
  // and Next keeps the celebration from starting again each frame.
  if (basket && basket->transform().childCount() == kFullBasket && Next) {
    TaskCelebration::play(w);
    if (NextBtn) NextBtn->setActive(true);
    Next = false;
  }
}

void ClothWash::downArrow(float pX, float pY) { GuideArrow::pointAt(world(), {pX, pY}); }

void ClothWash::ClothSet() {
  GameObject* bucket = named(world(), "Balti");
  if (!bucket) return;
  world()
      .tweens()
      .localMove(bucket->transform(), kBucketAtMachine, 1.0f)
      .setEase(Ease::OutElastic, kSpringAmplitude, kSpringPeriod)
      .onComplete([self = ref<ClothWash>()] {
        if (!self) return;
        self->downArrow(2.82f, -0.67f);
        // The bucket becomes draggable only on arrival, because DragCloth::start stores the
        // position it finds as the place to return to; given earlier, it could store a point on
        // the way in.
        giveDragCloth(self->world(), "Balti");
      });
}

// DragCloth calls this after it has put the bucket in place and given up its own hold on it, so
// the tweens have the bucket to themselves. Half a second of tipping is followed by two seconds of
// filling, then BaltiBM.
void ClothWash::BaltiSet() {
  GameObject* bucket = named(world(), "Balti");
  if (!bucket) return;
  world()
      .tweens()
      .rotate(bucket->transform(), {0, 0, kBucketTip}, 0.5f)
      .setEase(Ease::Linear)
      .onComplete([self = ref<ClothWash>()] {
        if (!self) return;
        World& w = self->world();
        playSound(w, "WaterSoundLoop", true);
        GameObject* water = named(w, "MachineWater");
        if (!water) return;
        // The end of this tween is what stops the water sound, so the sound lasts exactly as long
        // as the filling.
        w.tweens().scale(water->transform(), Vec3{1, 1, 1}, 2.0f).setEase(Ease::Linear).onComplete([self] {
          if (!self) return;
          playSound(self->world(), "WaterSoundLoop", false);
          TaskCelebration::play(self->world());
          self->BaltiBM();
        });
      });
}

// Sets the bucket upright before sliding it out. It is looked up again between the two tweens,
// since it may have gone during the first.
void ClothWash::BaltiBM() {
  GameObject* bucket = named(world(), "Balti");
  if (!bucket) return;
  world()
      .tweens()
      .rotate(bucket->transform(), {0, 0, 0}, 0.5f)
      .setEase(Ease::Linear)
      .onComplete([self = ref<ClothWash>()] {
        if (!self) return;
        GameObject* b = named(self->world(), "Balti");
        if (!b) return;
        self->world()
            .tweens()
            .localMove(b->transform(), kBucketAway, 1.0f)
            .setEase(Ease::InElastic, kSpringAmplitude, kSpringPeriod)
            .onComplete([self] {
              if (!self) return;
              self->downArrow(-1.78f, 0.3f);
              setButtonEnabled(self->world(), "MachineDoor", true);
            });
      });
}

// The second bottle starts 0.1 seconds late and arrives at 1.1 seconds, after the first has come
// to rest at 1.0. The completion therefore hangs on the second, and the first is already still
// when it gets its DragCloth. The second bottle gets its own in ShampooBM, which forces the order
// of use.
void ClothWash::ShampooBtlsM() {
  World& w = world();
  GameObject* first = named(w, "ShampooBottle1");
  GameObject* second = named(w, "ShampooBottle2");
  if (first)
    w.tweens().localMove(first->transform(), kBottle1In, 1.0f).setEase(Ease::OutElastic, kSpringAmplitude, kSpringPeriod);
  if (!second) return;
  w.tweens()
      .localMove(second->transform(), kBottle2In, 1.0f)
      .setDelay(0.1f)
      .setEase(Ease::OutElastic, kSpringAmplitude, kSpringPeriod)
      .onComplete([self = ref<ClothWash>()] {
        if (!self) return;
        self->downArrow(1.99f, -0.73f);
        giveDragCloth(self->world(), "ShampooBottle1");
      });
}

void ClothWash::Shampoo1Set() { pour("ShampooBottle1", "S1", &ClothWash::ShampooBM); }

void ClothWash::Shampoo2Set() { pour("ShampooBottle2", "S2", &ClothWash::Shampoo2BM); }

// Shared by both bottles: 0.5 seconds to tip, one second with the particles started, 0.5 seconds
// back, so the given leave method runs about two seconds after the call. The callback keeps the
// two names as bare pointers, so callers must pass strings that outlive the tween, as literals do.
void ClothWash::pour(const char* bottle, const char* drops, void (ClothWash::*leave)()) {
  GameObject* b = named(world(), bottle);
  if (!b) return;
  world()
      .tweens()
      .rotate(b->transform(), {0, 0, kBottleTip}, 0.5f)
      .setEase(Ease::Linear)
      .onComplete([self = ref<ClothWash>(), bottle, drops, leave] {
        if (!self) return;
        World& w = self->world();
        if (GameObject* stream = named(w, drops))
          if (auto* particles = stream->getComponent<ParticleSystem>()) particles->play();
        GameObject* tipped = named(w, bottle);
        if (!tipped) return;
        w.tweens()
            .rotate(tipped->transform(), {0, 0, 0}, 0.5f)
            .setDelay(1.0f)
            .setEase(Ease::Linear)
            .onComplete([self, leave] {
              if (!self) return;
              TaskCelebration::play(self->world());
              ((*self).*leave)();
            });
      });
}

void ClothWash::ShampooBM() {
  // The arrow goes to the same point that DragCloth shows again when the second bottle is dropped
  // short of the inlet.
  sendBottleAway("ShampooBottle1", {1.12f, -0.73f}, [](ClothWash& game) { giveDragCloth(game.world(), "ShampooBottle2"); });
}

void ClothWash::Shampoo2BM() {
  // The second bottle gone, the arrow shows the knob, which may turn now.
  sendBottleAway("ShampooBottle2", {1.02f, 2.02f}, [](ClothWash&) { MachineBtnOn = true; });
}

// Once the bottle is out, the arrow is moved first and the caller's action runs last, both only if
// the controller still exists. The action is moved into the callback, since it has to outlive this
// call.
void ClothWash::sendBottleAway(const char* bottle, Vec2 arrow, std::function<void(ClothWash&)> then) {
  GameObject* b = named(world(), bottle);
  if (!b) return;
  world()
      .tweens()
      .localMove(b->transform(), kBottleAway, 1.0f)
      .setEase(Ease::InElastic, kSpringAmplitude, kSpringPeriod)
      .onComplete([self = ref<ClothWash>(), arrow, then = std::move(then)] {
        if (!self) return;
        self->downArrow(arrow.x, arrow.y);
        then(*self);
      });
}

void ClothWash::MachineWork() {
  World& w = world();
  playSound(w, "OvenSoundLoop", true);
  GameObject* drum = named(w, "Rolling");
  // The drum picture was made transparent in start() and is seen from here on; endTheWash leaves
  // it visible.
  setAlpha(drum, 1);
  if (!drum) return;
  // The fast rule turns this target into a little under six turns clockwise from rest.
  w.tweens().rotate(drum->transform(), {0, 0, kDrumTarget}, 3.0f).setEase(Ease::Linear).onComplete([self = ref<ClothWash>()] {
    if (self) self->endTheWash();
  });
}

void ClothWash::endTheWash() {
  World& w = world();
  playSound(w, "OvenSoundLoop", false);
  downArrow(0.18f, 0.11f);
  setButtonEnabled(w, "MachineDoorClose", true);
  setAlpha(named(w, "MachineWater"), 0);
  for (int n = 1; n <= kCloths; ++n) {
    GameObject* cloth = named(w, clothName(n).c_str());
    if (!cloth) continue;
    // The new tag changes how the other pieces treat the cloth: ClothCollider no longer takes it
    // in, BasketCloth now does, and DragCloth points the arrow at the basket when it is pressed.
    cloth->setTag("WashCloths");
    const std::size_t look = static_cast<std::size_t>(n - 1);
    // "Cloth7" takes the sprite at index 6. With a shorter array or an empty entry the cloth keeps
    // its old picture but still counts as washed.
    if (look < arrayOfWashedClothSprites.size() && arrayOfWashedClothSprites[look])
      if (auto* sprite = cloth->getComponent<SpriteRenderer>()) sprite->sprite = arrayOfWashedClothSprites[look];
  }
}

// The fresh DragCloth components record the clothes' places and draw orders inside the machine, so
// a cloth dropped short of the basket goes back there and not to where it lay at first.
void ClothWash::AgainCloths() { makeClothesDraggable(); }

void ClothWash::NextScene() { world().scenes().loadScene(kNextSceneName); }

}  // namespace mh
