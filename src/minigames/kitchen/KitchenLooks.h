#pragma once
// What the kitchen's reactions read and change on the things they are given: children by their
// place (a child that is not there matches nothing), their tags, the alpha of their pictures,
// and whether they may be picked up.
#include <string_view>

namespace mh {

class GameObject;
class Renderer;
class Transform;

namespace KitchenLooks {

// Child `index` of `parent`, or none.
GameObject* childOf(const Transform* parent, int index);
// Child `index` of `parent` when it carries `tag`, or none.
GameObject* taggedChild(const Transform* parent, int index, std::string_view tag);
// The renderer of child `index` of `object`, or none.
Renderer* childPicture(const GameObject* object, int index);
// A renderer's alpha; a missing one reads as 0 (nothing shown).
float alphaOf(const Renderer* picture);
// White with the given alpha.
void setWhite(Renderer* picture, float alpha);
// Sets isAllowToDrag of the object's Interactable, if it has one.
void setDraggable(GameObject* object, bool draggable);

}  // namespace KitchenLooks
}  // namespace mh
