// The rules a room must keep at rest, as the monkey run asks them: a sound kitchen breaks none,
// and each way of breaking one is named with the object.
#include <gtest/gtest.h>

#include <functional>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/RoomAudit.h"
#include "platform/render/SpriteRenderer.h"

namespace mh::test {
namespace {

class RoomAuditTest : public InteractionTest {};

TEST_F(RoomAuditTest, ASettledKitchenBreaksNothing) {
  loadKitchen();
  // The meaning of a settled room depends on the next step: until the release has been handled the
  // object still counts as held, which is itself a broken rule.
  drag(Vec3(-4.1f, 1.04f, 0), Vec3(-0.5f, 1.12f, 0));
  settle();
  EXPECT_EQ(RoomAudit::brokenRules(world), std::vector<std::string>{});
}

TEST_F(RoomAuditTest, EachBrokenRuleIsNamed) {
  struct Case {
    const char* name;
    // Run after the kitchen is loaded, so the lambdas look their objects up in the current scene
    // and not when the table is built.
    std::function<void()> breakIt;
    const char* mention;
  };
  const Case cases[] = {
      {"an object left in the hand",
       [this] { ItemMover::selectedItem = object("Kitchen/Cupboard/Point3/Meat").ref(); },
       "Kitchen/Cupboard/Point3/Meat: still held"},
      {"the camera left held", [] { CameraController::stop = true; }, "camera is still held"},
      {"an object still drawn as held",
       [this] {
         object("Kitchen/Cupboard/Point3/Meat").getComponent<SpriteRenderer>()->setSortingLayerName("Drag_Layer");
       },
       "Meat: still drawn in Drag_Layer"},
      {"two objects placed on one point",
       [this] {
         // Both objects leave their starting parents, so both count as placed here. Each is looked
         // up by its starting path just before its own move.
         Transform& point = object("Kitchen/Cooker/Pan/Point2").transform();
         object("Kitchen/Cupboard/Point3/Meat").transform().setParent(&point);
         object("Kitchen/Cupboard/Point1/Bread").transform().setParent(&point);
       },
       "Kitchen/Cooker/Pan/Point2: holds 2 placed objects"},
      {"a draggable far outside the room",
       [this] { object("Kitchen/Cupboard/Point3/Meat").transform().setPosition({60, 0, 0}); },
       "Meat: left the room"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the selection and camera hold left by earlier cases, which would otherwise be
    // reported as a second broken rule.
    resetInteractionStatics();
    loadKitchen();
    c.breakIt();
    const std::vector<std::string> broken = RoomAudit::brokenRules(world);
    // Exactly one rule may break per case, so a change that disturbs two rules fails here.
    // Stopping at this point also keeps broken[0] from being read on an empty list.
    ASSERT_EQ(broken.size(), 1u) << (broken.empty() ? "" : broken[0]);
    EXPECT_NE(broken[0].find(c.mention), std::string::npos) << broken[0];
  }
}

}  // namespace
}  // namespace mh::test
