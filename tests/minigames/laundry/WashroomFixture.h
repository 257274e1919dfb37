#pragma once
// The real washroom, started and its curtain open, with the camera put where a test's finger
// needs it and a few readings of what its toys show.
#include <string_view>

#include "core/KitchenFixture.h"
#include "platform/core/Math.h"

namespace mh {
class SpriteRenderer;
}

namespace mh::test {

class WashroomTest : public InteractionTest {
 protected:
  void SetUp() override;

  // Pans the camera (as a drag on the bare wall would) so world x sits in the middle of the view.
  void lookAt(float worldX);
  SpriteRenderer& spriteOf(std::string_view path);
  float alphaOf(std::string_view path);
  Vec3 arrowAt();
};

}  // namespace mh::test
