/*
 * Links a room's places and the cast's hands at awake by appending colliders to the allowed-area
 * lists of both sides. Characters are walked first: each receives the places while its grip
 * colliders are gathered, and the listed things then receive the gathered set.
 */
#include "characters/CharacterPlaces.h"

#include <algorithm>

#include "characters/CharacterManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

namespace {
// Compares by address, so a place already on a character's own list is not entered twice.
void addOnce(std::vector<Ref<Collider2D>>& list, Collider2D& collider) {
  for (const Ref<Collider2D>& c : list)
    if (c.get() == &collider) return;
  list.push_back(collider.ref<Collider2D>());
}
}  // namespace

void CharacterPlaces::describe(Fields<CharacterPlaces>& f) {
  f.field("arrayOfPlaces", &CharacterPlaces::arrayOfPlaces);
  f.field("arrayOfHandHeldThings", &CharacterPlaces::arrayOfHandHeldThings);
}

void CharacterPlaces::awake() {
  const auto characters = world().findComponents<CharacterManager>(true);
  std::vector<Collider2D*> grips;
  for (CharacterManager* character : characters) {
    for (const Ref<Collider2D>& place : arrayOfPlaces)
      if (place) addOnce(character->arrayOfAreasToCollideWith, *place);
    // A hand's grip point is the first child of its hand holder.
    for (Transform* holder : character->handHolders())
      if (Transform* grip = holder ? holder->child(0) : nullptr)
        if (Collider2D* collider = grip->gameObject().getComponent<Collider2D>()) grips.push_back(collider);
  }
  // Comes after the character loop because each thing needs the grips of the whole cast, not just
  // of those met so far.
  for (const Ref<Interactable>& thing : arrayOfHandHeldThings)
    if (thing)
      for (Collider2D* grip : grips) addOnce(thing->arrayOfAreasToCollideWith, *grip);
}

}  // namespace mh
