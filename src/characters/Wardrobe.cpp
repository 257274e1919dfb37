#include "characters/Wardrobe.h"

#include <vector>

#include "characters/CharacterManager.h"
#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

namespace {
constexpr float kWobbleTime = 0.35f;

// The characters standing on the spot: on its points, or in it when it has none.
std::vector<CharacterManager*> charactersOn(PlacingObjectData& spot) {
  std::vector<CharacterManager*> out;
  auto take = [&out](Transform& holder) {
    for (Transform* child : holder.children())
      if (auto* c = child->gameObject().getComponent<CharacterManager>()) out.push_back(c);
  };
  if (spot.arrayOfPoints.empty()) take(spot.transform());
  for (const Ref<Transform>& point : spot.arrayOfPoints)
    if (point) take(*point);
  return out;
}
}  // namespace

void Wardrobe::describe(Fields<Wardrobe>& f) {
  f.field("dressingSpot", &Wardrobe::dressingSpot);
  f.field("changeSound", &Wardrobe::changeSound);
  f.field("emptySound", &Wardrobe::emptySound);
  f.field("sparkle", &Wardrobe::sparkle);
  f.method("DressNext", &Wardrobe::DressNext);
}

void Wardrobe::DressNext() {
  std::vector<CharacterManager*> dressed = dressingSpot ? charactersOn(*dressingSpot) : std::vector<CharacterManager*>{};
  for (CharacterManager* c : dressed) {
    if (c->arrayOfDress.empty()) continue;
    c->GetActiveDressNumber();
    c->ChangeMyDressTo((c->currentDressNumber + 1) % static_cast<int>(c->arrayOfDress.size()));
  }
  const auto& sound = dressed.empty() ? emptySound : changeSound;
  if (sound && SoundManager::instance) SoundManager::instance->PlayEffect(sound);
  if (!dressed.empty() && sparkle) {
    Transform& at = dressed.front()->transform();
    sparkle->transform().setPosition(at.position());
    sparkle->play();
  }
  // The wardrobe answers every tap, so a child sees it is the thing that dresses; a wobble
  // already under way is left to finish, so quick taps never leave it out of shape.
  TweenManager& tweens = world().tweens();
  if (tweens.activeCount(gameObject()) == 0)
    tweens.punchScale(transform(), Vec3(dressed.empty() ? 0.04f : 0.08f), kWobbleTime);
}

// A press of its own must not also pan the room.
void Wardrobe::onPointerDown() { CameraController::stop = true; }
void Wardrobe::onPointerUp() { CameraController::stop = false; }
void Wardrobe::onPointerClick() { DressNext(); }

}  // namespace mh
