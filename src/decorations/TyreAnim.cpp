#include "decorations/TyreAnim.h"

#include <iterator>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

namespace {

// One leg of the sway: the world angle about the screen axis it turns to, how long it takes
// and its easing (elastic amplitude and period where it springs back upright).
struct Leg {
  float angle;
  float seconds;
  Ease ease;
  float amplitude = Easing::kDefaultAmplitude;
  float period = Easing::kDefaultPeriod;
};

constexpr Leg kLegs[] = {
    {10.0f, 0.3f, Ease::Linear},
    {-10.0f, 0.5f, Ease::Linear},
    {0.0f, 1.0f, Ease::OutElastic, 0.5f, 0.5f},
};

}  // namespace

void TyreAnim::describe(Fields<TyreAnim>& f) { f.state("press", &TyreAnim::press); }

void TyreAnim::onPointerDown() {
  hold_.take();
  if (press) swing(0);
}

void TyreAnim::onPointerUp() { hold_.giveBack(); }

void TyreAnim::onDisable() { hold_.giveBack(); }

void TyreAnim::swing(std::size_t index) {
  if (index == std::size(kLegs)) {
    press = true;
    return;
  }
  const Leg& leg = kLegs[index];
  press = false;
  // The transform outlives a removed component, so the next leg checks that the tyre's
  // behaviour is still there.
  Ref<TyreAnim> self = ref<TyreAnim>();
  world()
      .tweens()
      .rotate(transform(), {0, 0, leg.angle}, leg.seconds, RotateMode::Shortest)
      .setEase(leg.ease, leg.amplitude, leg.period)
      .onComplete([self, index] {
        if (self) self->swing(index + 1);
      });
}

}  // namespace mh
