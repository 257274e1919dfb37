/*
 * Builds small object trees in a World and checks how transforms combine down the parent chain,
 * what reparenting preserves and how sibling order is kept. World values are cached, so several
 * tests read a value, change an ancestor and read again. The last test needs no World and checks
 * the conversion between Euler angles and quaternions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace mh {
namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldValuesFollowTheParentChain) {
  World world;
  GameObject& parent = world.createObject("Parent");
  GameObject& child = world.createObject("Child", &parent.transform());
  parent.transform().setLocalPosition({1, 2, 0});
  parent.transform().setLocalScale({2, 2, 1});
  parent.transform().setLocalEulerAngles({0, 0, 90});
  child.transform().setLocalPosition({1, 0, 0});
  // The parent applies scale, then rotation, then position: (1, 0) doubles to (2, 0), turns a
  // quarter to (0, 2) and moves by (1, 2) to (1, 4).
  expectNear(child.transform().position(), {1, 4, 0});
  expectNear(child.transform().lossyScale(), {2, 2, 1});
  expectNear(child.transform().eulerAngles(), {0, 0, 90});
  // Moving the parent again must refresh the child's cached world values.
  parent.transform().setLocalPosition({0, 0, 0});
  expectNear(child.transform().position(), {0, 2, 0});
}

TEST(Transform, ReparentingKeepsWorldValuesOrLocalValues) {
  World world;
  GameObject& shelf = world.createObject("Shelf");
  shelf.transform().setLocalPosition({3, 1, 0});
  shelf.transform().setLocalScale({0.5f, 0.5f, 1});
  GameObject& cup = world.createObject("Cup");
  cup.transform().setLocalPosition({4, 2, 0});

  // Passing true keeps the world values, so the local ones are worked out anew: (4, 2) less the
  // shelf's (3, 1) is (1, 1), and dividing by its scale of 0.5 gives (2, 2).
  cup.transform().setParent(&shelf.transform(), true);
  expectNear(cup.transform().position(), {4, 2, 0});
  expectNear(cup.transform().localPosition(), {2, 2, 0});
  expectNear(cup.transform().lossyScale(), {1, 1, 1});

  cup.transform().setParent(nullptr, true);
  expectNear(cup.transform().position(), {4, 2, 0});
  expectNear(cup.transform().localScale(), {1, 1, 1});

  // Passing false keeps the local values and lets the object move: (4, 2) halved is (2, 1), plus
  // (3, 1) gives (5, 2).
  cup.transform().setParent(&shelf.transform(), false);
  expectNear(cup.transform().localPosition(), {4, 2, 0});
  expectNear(cup.transform().position(), {5, 2, 0});
}

TEST(Transform, RefusesCyclesAndKeepsChildOrder) {
  World world;
  GameObject& a = world.createObject("A");
  GameObject& b = world.createObject("B", &a.transform());
  GameObject& c = world.createObject("C", &a.transform());
  // B is already a child of A, so this would close a loop. The call is ignored and both links stay
  // as they were.
  a.transform().setParent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(a.transform().child(0), &b.transform());
  c.transform().setSiblingIndex(0);
  EXPECT_EQ(a.transform().child(0), &c.transform());
  EXPECT_EQ(a.transform().find("B"), &b.transform());
}

// Children know their place among their siblings; taking one out, putting one back at the end
// and moving one about keep every place and the order right.
TEST(Transform, SiblingPlacesStayRightAsChildrenComeAndGo) {
  World world;
  GameObject& parent = world.createObject("Parent");
  std::vector<Transform*> kids;
  for (int i = 0; i < 6; ++i) kids.push_back(&world.createObject("K" + std::to_string(i), &parent.transform()).transform());
  // The order goes from K0 K1 K2 K3 K4 K5 to K1 K3 K4 K5 once two have left, then K1 K3 K4 K5 K0,
  // then K1 K5 K3 K4 K0. Index 99 is past the end and means last: K1 K5 K4 K0 K3. Destroying K4
  // leaves the expected four.
  kids[2]->setParent(nullptr);
  kids[0]->setParent(nullptr);
  kids[0]->setParent(&parent.transform());  // back, at the end
  kids[5]->setSiblingIndex(1);
  kids[3]->setSiblingIndex(99);
  world.destroy(kids[4]->gameObject());
  // Destruction is finished by the frame, so the children are counted only after it.
  world.frame(1.0f / 60);
  const std::vector<std::string> expected{"K1", "K5", "K0", "K3"};
  ASSERT_EQ(parent.transform().childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    const Transform* child = parent.transform().child(i);
    EXPECT_EQ(child->gameObject().name(), expected[static_cast<size_t>(i)]);
    EXPECT_EQ(child->siblingIndex(), i) << child->gameObject().name();
  }
  EXPECT_EQ(kids[2]->siblingIndex(), 0) << "a root has no siblings to count";
}

TEST(Transform, EulerAnglesRoundTrip) {
  // A turn of 270 must come back as 270, though -90 is the same rotation.
  for (Vec3 e : {Vec3(0, 0, 30), Vec3(0, 60, 0), Vec3(20, 0, 0), Vec3(10, 20, 30), Vec3(0, 0, 270)}) {
    const Vec3 back = eulerDegreesFromQuat(quatFromEulerDegrees(e));
    expectNear(back, e, 1e-3f);
  }
}

}  // namespace
}  // namespace mh
