// A child let loose on the kitchen: a seeded stream of taps, drags, flings off the edges and
// presses while things still settle. Whatever happens, no object may be lost, doubled up on a
// point, left held, or drawn where the room has no floor.
#include <gtest/gtest.h>

#include "characters/CharacterBarController.h"
#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"

namespace mh::test {
namespace {

class KitchenMonkey : public InteractionTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // Somewhere a finger might land: mostly on the things, sometimes anywhere, sometimes off-screen.
  Vec2 anywhereOnScreen() { return {Random::range(-100.0f, 1460.0f), Random::range(-60.0f, 830.0f)}; }
  Vec2 onSomething(const std::vector<Interactable*>& items) {
    Interactable* target = items[static_cast<size_t>(Random::range(0, static_cast<int>(items.size())))];
    return screenOf(target->transform().position());
  }

  void act(const std::vector<Interactable*>& items) {
    const Vec2 from = Random::value() < 0.7f ? onSomething(items) : anywhereOnScreen();
    pressScreen(from);
    const int moves = Random::range(0, 25);
    for (int i = 0; i < moves; ++i) moveScreen(Random::value() < 0.8f ? onSomething(items) : anywhereOnScreen());
    release();
    // Sometimes the next touch comes at once, sometimes after everything has settled.
    wait(Random::value() < 0.5f ? Random::range(0.0f, 0.1f) : Random::range(0.2f, 1.2f));
  }

  void expectRoomIntact(const std::vector<Interactable*>& items) {
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    EXPECT_FALSE(CameraController::stop);
    for (Interactable* item : items) {
      const Transform& t = item->transform();
      const std::string name = item->gameObject().name();
      const Transform* parent = t.parent();
      // At rest: on a point, in an area, back home, or free on the floor.
      const bool onAPoint = parent && parent->parent() && parent->parent()->gameObject().getComponent<PlacingObjectData>();
      const bool inAnArea = parent && parent->gameObject().getComponent<PlacingObjectData>();
      const bool home = parent == item->initParent.get();
      // A character may also be back in the character bar, small and below the room.
      const bool inTheBar = parent && parent->parent() && parent->parent()->gameObject().getComponent<CharacterBarController>();
      EXPECT_TRUE(onAPoint || inAnArea || home || inTheBar || !parent) << name << " under " << parent->gameObject().name();
      if (inTheBar) continue;
      // A point takes one object; only a thing going back home may join one already there (the
      // reset puts it back where it started, whoever sits there now).
      if (onAPoint) {
        int placedHere = 0;
        for (Transform* c : parent->children())
          if (c->gameObject().getComponent<Interactable>()->initParent.get() != parent) ++placedHere;
        EXPECT_LE(placedHere, 1) << "two things placed on " << parent->parent()->gameObject().name() << "/"
                                 << parent->gameObject().name();
      }
      // Still within reach: the finger may carry a thing past the room's side edges (only the
      // height is clamped), but it settles with part of it in view.
      const Vec3 p = t.position();
      EXPECT_GE(p.x, -14.0f) << name;  // from the sink corner, at -13.5
      EXPECT_LE(p.x, 13.6f) << name;  // the kitchen runs on to its door, at 13.1
      EXPECT_GE(p.y, -4.0f) << name;
      EXPECT_LE(p.y, 4.0f) << name;
      EXPECT_GT(t.localScale().x, 0.3f) << name << " shrank away";
      for (const SpriteRenderer* r : item->gameObject().getComponentsInChildren<SpriteRenderer>())
        EXPECT_NE(r->sortingLayerName(), "Drag_Layer") << name << " still drawn as held";
    }
  }
};

TEST_P(KitchenMonkey, NothingIsLostHeldOrDoubledUp) {
  loadKitchen();
  // This child stays in the kitchen: its door leads on to another scene, which the game's own
  // monkey follows (MonkeyTest); here the things of the room are what is watched.
  world.destroy(object("Door"));
  Random::seed(GetParam());
  const std::vector<Interactable*> items = world.findComponents<Interactable>();
  ASSERT_GE(items.size(), 10u);
  for (int round = 0; round < 150; ++round) act(items);
  settle();
  expectRoomIntact(items);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KitchenMonkey, ::testing::Range(1u, 13u));

}  // namespace
}  // namespace mh::test
