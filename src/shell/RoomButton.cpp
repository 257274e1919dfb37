/*
 * Gives a room's button its look and its answer to a press. `start` looks up once whether the
 * room's scene exists, and that result picks the badge, the tint and later the sound and movement.
 * Going to the room is not done here.
 */
#include "shell/RoomButton.h"

#include <cmath>

#include "core/audio/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace mh {
namespace {

constexpr Color kWaitingTint{0.82f, 0.82f, 0.86f, 1.0f};
constexpr float kAnswerSeconds = 0.4f;
constexpr float kShakeDegrees = 6.0f;
constexpr float kShakes = 3.0f;
constexpr float kPi = 3.14159265f;

}  // namespace

void RoomButton::describe(Fields<RoomButton>& f) {
  f.field("roomSceneName", &RoomButton::roomSceneName);
  f.field("soonBadge", &RoomButton::soonBadge);
  f.field("picture", &RoomButton::picture);
  f.field("chosenSound", &RoomButton::chosenSound);
  f.field("waitingSound", &RoomButton::waitingSound);
  f.state("isBuilt", &RoomButton::isBuilt);
  f.method("Pressed", &RoomButton::Pressed);
}

void RoomButton::start() {
  isBuilt = SceneManager::sceneExists(roomSceneName);
  if (soonBadge) soonBadge->setActive(!isBuilt);
  if (Graphic* g = picture.get(); g && !isBuilt) g->color = kWaitingTint;
  if (Button* button = getComponent<Button>())
    button->addListener([self = ref<RoomButton>()] {
      if (RoomButton* b = self.get()) b->Pressed();
    });
}

void RoomButton::Pressed() {
  TweenManager& tweens = world().tweens();
  // A press during the last answer starts from where that one would have ended.
  tweens.kill(gameObject());
  // Killing a tween halfway can leave the button stretched or tilted, so both are put back before
  // the next movement begins.
  transform().setLocalScale({1, 1, 1});
  transform().setLocalEulerAngles({0, 0, 0});
  if (isBuilt) {
    play(chosenSound);
    tweens.punchScale(transform(), {0.12f, 0.12f, 0}, kAnswerSeconds, 6, 0.5f);
  } else {
    play(waitingSound);
    // A little shake of the head: not yet.
    tweens.value(gameObject(), 0.0f, 1.0f, kAnswerSeconds, [self = ref<RoomButton>()](float t) {
      // Three swings that die away: at t = 1/12 the sine is at its first peak and the angle is 6 *
      // 11/12 = 5.5 degrees; at t = 1 the factor (1 - t) brings it to zero, so the button ends
      // upright.
      if (RoomButton* b = self.get())
        b->transform().setLocalEulerAngles({0, 0, kShakeDegrees * std::sin(t * kShakes * 2 * kPi) * (1 - t)});
    });
  }
}

void RoomButton::play(const std::shared_ptr<const AudioClip>& clip) {
  // Without a sound manager or a clip the press is still answered, just silently.
  if (SoundManager* sounds = SoundManager::instance.get(); sounds && clip) sounds->PlayEffect(clip);
}

}  // namespace mh
