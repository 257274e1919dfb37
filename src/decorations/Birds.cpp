#include "decorations/Birds.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"

namespace mh {

void Birds::describe(Fields<Birds>& f) { f.method("AgainBirdSet", &Birds::AgainBirdSet); }

void Birds::start() { AgainBirdSet(); }

void Birds::AgainBirdSet() {
  Transform& t = transform();
  t.setPosition({kStartX, 0, 0});
  // The height is read back in the object's own frame: under a raised parent the flock flies
  // at the parent's offset below the start line, as the scene laid it out.
  const float y = t.localPosition().y;
  Ref<Birds> self = ref<Birds>();
  world().tweens().move(t, {kEndX, y, 0}, kFlightSeconds).setEase(Ease::Linear).onComplete([self] {
    if (self) self->rest();
  });
}

void Birds::rest() { invoke("AgainBirdSet", Random::range(kShortestRest, kLongestRest)); }

}  // namespace mh
