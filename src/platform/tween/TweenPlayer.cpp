/*
 * Turns a set of scene fields into one running tween. Play() checks the ease and loop names, kills
 * the tween it started before, picks the TweenManager call that property names, then puts ease,
 * delay and loops on the returned handle. An unknown name or a missing renderer is logged and
 * starts no tween.
 */
#include "platform/tween/TweenPlayer.h"

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

void TweenPlayer::describe(Fields<TweenPlayer>& f) {
  f.field("property", &TweenPlayer::property);
  f.field("to", &TweenPlayer::to);
  f.field("color", &TweenPlayer::color);
  f.field("relative", &TweenPlayer::relative);
  f.field("duration", &TweenPlayer::duration);
  f.field("delay", &TweenPlayer::delay);
  f.field("ease", &TweenPlayer::ease);
  f.field("amplitude", &TweenPlayer::amplitude);
  f.field("period", &TweenPlayer::period);
  f.field("loops", &TweenPlayer::loops);
  f.field("loopType", &TweenPlayer::loopType);
  f.field("beyond360", &TweenPlayer::beyond360);
  f.field("vibrato", &TweenPlayer::vibrato);
  f.field("elasticity", &TweenPlayer::elasticity);
  f.field("playOnStart", &TweenPlayer::playOnStart);
  f.method("Play", &TweenPlayer::Play);
}

void TweenPlayer::start() {
  if (playOnStart) Play();
}

void TweenPlayer::Play() {
  const std::string where = "TweenPlayer on " + ObjectPath::of(gameObject()) + ": ";
  Ease curve = Ease::OutQuad;
  // Both name checks come before the kill, so a wrong ease or loopType leaves a tween that is
  // already running alone.
  if (!Easing::fromName(ease, curve)) {
    Log::warn(where + "unknown ease '" + ease + "'");
    return;
  }
  if (loopType != "restart" && loopType != "yoyo") {
    Log::warn(where + "loopType must be restart or yoyo");
    return;
  }
  // The old tween ends before the start values are read below, so two tweens of this player never
  // drive the object together. From here on, an unknown property or a missing renderer returns
  // with the old tween already stopped.
  handle_.kill();
  TweenManager& tweens = world().tweens();
  Transform& t = transform();
  const RotateMode mode = beyond360 ? RotateMode::Beyond360 : RotateMode::Fast;
  // With relative, the target is fixed now from the current value: at x = 3 with to.x = 2 it moves
  // to 5, and playing again from there goes to 7.
  if (property == "move") handle_ = tweens.move(t, relative ? t.position() + to : to, duration);
  else if (property == "localMove") handle_ = tweens.localMove(t, relative ? t.localPosition() + to : to, duration);
  else if (property == "scale") handle_ = tweens.scale(t, relative ? t.localScale() + to : to, duration);
  else if (property == "rotate") handle_ = tweens.rotate(t, relative ? t.eulerAngles() + to : to, duration, mode);
  else if (property == "localRotate")
    handle_ = tweens.localRotate(t, relative ? t.localEulerAngles() + to : to, duration, mode);
  else if (property == "punchScale") handle_ = tweens.punchScale(t, to, duration, vibrato, elasticity);
  else if (property == "color") {
    Renderer* r = getComponent<Renderer>();
    if (!r) {
      Log::warn(where + "a colour tween needs a renderer on the object");
      return;
    }
    handle_ = tweens.color(*r, color, duration);
  } else {
    Log::warn(where + "unknown property '" + property + "'");
    return;
  }
  // The chosen ease is not applied to a punch, which takes vibrato and elasticity instead.
  if (property != "punchScale") handle_.setEase(curve, amplitude, period);
  handle_.setDelay(delay).setLoops(loops, loopType == "yoyo" ? LoopType::Yoyo : LoopType::Restart);
}

}  // namespace mh
