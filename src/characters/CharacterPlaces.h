#pragma once
// What a room lets its characters do. The cast is one shared template that every room uses, so
// the places where a character may sit, lie or stand (seats, a bench, a rug, a dressing spot)
// and the small things a character's hands may hold are the room's to name: when the room
// starts, every character gets the room's places as its allowed areas, and every listed thing
// gets the characters' grip points as areas it may be put into.
#include <vector>

#include "platform/scene/Component.h"

namespace mh {

class Collider2D;
class Interactable;
template <class C>
class Fields;

class CharacterPlaces : public Component {
 public:
  static constexpr const char* kTypeName = "CharacterPlaces";
  static void describe(Fields<CharacterPlaces>& f);

  std::vector<Ref<Collider2D>> arrayOfPlaces;
  std::vector<Ref<Interactable>> arrayOfHandHeldThings;

  // Runs before any first frame, so no drop can come before the lists are in place.
  void awake() override;
};

}  // namespace mh
