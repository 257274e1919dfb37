/*
 * Loads the real washroom and waits until its curtain no longer catches touches, then gives tests
 * a camera to pan and readings of sprites by path.
 */
#include "minigames/laundry/WashroomFixture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"

namespace mh::test {

void WashroomTest::SetUp() {
  InteractionTest::SetUp();
  ASSERT_EQ(world.scenes().loadNow("WashroomScene"), std::vector<std::string>{});
  world.frame(kFrame);
  wait(kCurtainOpens);
}

void WashroomTest::lookAt(float worldX) {
  Transform& camera = world.mainCamera()->transform();
  const Vec3 at = camera.position();
  // Near the room's ends the asked place is not centred: x = 6 leaves the camera at 4.68.
  camera.setPosition({std::clamp(worldX, -4.68f, 4.68f), at.y, at.z});
  world.frame(kFrame);
}

SpriteRenderer& WashroomTest::spriteOf(std::string_view path) {
  auto* sprite = object(path).getComponent<SpriteRenderer>();
  if (!sprite) throw std::runtime_error("no sprite on " + std::string(path));
  return *sprite;
}

float WashroomTest::alphaOf(std::string_view path) { return spriteOf(path).color().a; }

Vec3 WashroomTest::arrowAt() { return object("Arrow").transform().position(); }

}  // namespace mh::test
