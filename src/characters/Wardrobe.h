#pragma once
// A place where a child changes a character's clothes without reading: a tap on the wardrobe
// (or clothes rail, or mirror) puts the next outfit on every character standing on its
// dressing spot, with a swish and a sparkle. With nobody there it gives a little wobble.
#include <memory>

#include "platform/scene/Component.h"

namespace mh {

class AudioClip;
class ParticleSystem;
class PlacingObjectData;
template <class C>
class Fields;

class Wardrobe : public Component {
 public:
  static constexpr const char* kTypeName = "Wardrobe";
  static void describe(Fields<Wardrobe>& f);

  // The spot in front of it; whoever stands on one of its points (or in it) is dressed.
  Ref<PlacingObjectData> dressingSpot;
  std::shared_ptr<const AudioClip> changeSound;
  std::shared_ptr<const AudioClip> emptySound;
  // Played at the dressed character.
  Ref<ParticleSystem> sparkle;

  // Steps every character on the spot to its next outfit.
  void DressNext();

  void onPointerDown() override;
  void onPointerUp() override;
  void onPointerClick() override;
};

}  // namespace mh
