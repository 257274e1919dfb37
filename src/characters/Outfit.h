#pragma once
// One outfit of a character. A character's body and limbs are single skinned meshes, so a
// sleeve bends with its elbow and moves in front of the body with its arm; an outfit therefore
// dresses them by giving each its own look (sprite) when the outfit is put on, and may carry
// pieces of its own (an apron, a hat) as renderers below it, shown while it is worn.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace mh {

class Sprite;
class SpriteMeshRenderer;
template <class C>
class Fields;

class Outfit : public Component {
 public:
  static constexpr const char* kTypeName = "Outfit";
  static void describe(Fields<Outfit>& f);

  // The character's meshes this outfit dresses, and the look each gets, pair by pair.
  std::vector<Ref<SpriteMeshRenderer>> arrayOfLimbs;
  std::vector<std::shared_ptr<const Sprite>> arrayOfLooks;

  // Putting the outfit on is enabling it (its object becomes active).
  void onEnable() override;
};

}  // namespace mh
