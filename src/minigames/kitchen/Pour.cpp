#include "minigames/kitchen/Pour.h"

#include "core/interaction/Interactable.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

void Pour::play(GameObject& vessel, const Path& path, std::function<void()> tipped, std::function<void()> upright) {
  vessel.transform().setLocalPosition(path.beside);
  vessel.world()
      .tweens()
      .rotate(vessel.transform(), {0, 0, path.tilt}, kTipSeconds, RotateMode::Shortest)
      .setEase(Ease::Linear)
      .onComplete([held = vessel.ref(), path, tipped = std::move(tipped), upright = std::move(upright)]() mutable {
        if (!held) return;
        if (GameObject* sound = held->world().find(kSoundName))
          if (AudioSource* source = sound->getComponent<AudioSource>()) source->play();
        if (tipped) tipped();
        pourFor(*held, path, std::move(upright));
      });
}

void Pour::pourFor(GameObject& vessel, const Path& path, std::function<void()> upright) {
  // A delayed tween rather than a timer, so a room saved mid-pour can take the pour to its end.
  vessel.world()
      .tweens()
      .rotate(vessel.transform(), {0, 0, 0}, kTipSeconds, RotateMode::Shortest)
      .setDelay(kPourSeconds)
      .setEase(Ease::Linear)
      .onComplete([held = vessel.ref(), path, upright = std::move(upright)] {
        if (!held) return;
        goHome(*held, path);
        if (upright) upright();
      });
}

void Pour::goHome(GameObject& vessel, const Path& path) {
  vessel.transform().setParent(nullptr, true);
  vessel.transform().setPosition(path.home);
  Interactable* item = vessel.getComponent<Interactable>();
  if (!item) {
    if (SpriteRenderer* picture = vessel.getComponent<SpriteRenderer>()) picture->setSortingOrder(kHomeOrder);
    return;
  }
  // Its parts move with its own picture as one block, so the lid and the juice stay just in
  // front of the jug rather than far ahead of whatever it stands among next.
  item->ChangeMySortingOrderAccordingToPlace(kHomeOrder, "Default");
  // Home at its own size: poured from a cup that is scaled, it would keep that cup's scale.
  vessel.transform().setLocalScale(item->originalScale);
}

}  // namespace mh
