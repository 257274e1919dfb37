/*
 * Looks its scene objects up by name on each call and keeps no pointer to them; a missing object
 * or component makes the call do nothing.
 */
#include "minigames/bedroom_office/ScreenParts.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace mh {

namespace {
SpriteRenderer* spriteOf(World& world, std::string_view name) {
  GameObject* o = world.find(name);
  return o ? o->getComponent<SpriteRenderer>() : nullptr;
}
}  // namespace

void ScreenParts::playClick(World& world) {
  if (GameObject* sound = world.find("Up4"))
    if (auto* source = sound->getComponent<AudioSource>()) source->play();
}

void ScreenParts::light(World& world, std::string_view name, float alpha) {
  if (SpriteRenderer* r = spriteOf(world, name)) r->tint = Color{1, 1, 1, alpha};
}

void ScreenParts::showPicture(World& world, std::string_view name,
                              const std::vector<std::shared_ptr<const Sprite>>& pictures, int index) {
  SpriteRenderer* r = spriteOf(world, name);
  if (!r) return;
  r->tint = Color{1, 1, 1, 1};
  // The index follows the caller's fixed count, not the list's real size: with four pictures
  // expected and three in the list, index 3 leaves the previous picture up.
  if (index >= 0 && index < static_cast<int>(pictures.size())) r->sprite = pictures[static_cast<size_t>(index)];
}

}  // namespace mh
