/*
 * Deforms a small triangle mesh with two bones and checks the resulting vertices, bounds and draw
 * items, then checks the mesh resource parser and a whole scene that joins a mesh with a
 * CcdSolver. The mesh records the bones' rest pose when its object becomes active, so vertices,
 * bones and indices must be filled in before that, and bones are posed only afterwards. Skinned
 * vertices are then computed from how far the bones have moved since.
 */
#include "platform/skeleton/SpriteMeshRenderer.h"

#include <gtest/gtest.h>

#include "platform/render/DrawList.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/World.h"
#include "platform/skeleton/CcdSolver.h"
#include "support/TestScene.h"

namespace mh {
namespace {

// z is left out, as the meshes here are flat.
void expectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
}

// An arm of two bones: the upper from (0, 0), the lower from (1, 0). Vertex 0 sits on the upper
// bone, vertex 1 on the lower, vertex 2 half on each.
class SkinTest : public ::testing::Test {
 protected:
  // Body is switched off before the component is added, so binding waits until a test has set its
  // bone indices and calls setActive(true).
  void SetUp() override {
    test::prepareTestRuntime();
    lower.transform().setLocalPosition({1, 0, 0});
    body.setActive(false);
    mesh = &body.addComponent<SpriteMeshRenderer>();
    mesh->vertices = {{0.5f, 0}, {2, 0}, {1, 0.5f}};
    mesh->triangles = {0, 1, 2};
    mesh->bones = {upper.transformRef(), lower.transformRef()};
  }

  // The order matters: the objects are created in world, and Lower takes Upper as its parent.
  World world;
  GameObject& body = world.createObject("Body");
  GameObject& upper = world.createObject("Upper");
  GameObject& lower = world.createObject("Lower", &upper.transform());
  SpriteMeshRenderer* mesh = nullptr;
};

TEST_F(SkinTest, RigidVerticesFollowTheirBones) {
  // One index per vertex and no weights makes the mesh rigid: each vertex follows a single bone.
  mesh->boneIndices = {0, 1, 1};
  body.setActive(true);  // binds in the rest pose
  lower.transform().setLocalEulerAngles({0, 0, 90});
  const auto v = mesh->skinnedVertices();
  expectNear(v[0], {0.5f, 0, 0});
  // Vertex 1 lies at (2, 0), one unit to the right of the lower joint at (1, 0), and a quarter
  // turn puts it one unit above.
  expectNear(v[1], {1, 1, 0});
  expectNear(v[2], {0.5f, 0, 0});  // (1, 0.5) turned a quarter about (1, 0)
  // Upper carries Lower with it, and asking again must give fresh vertices without another bind.
  upper.transform().setPosition({0, 2, 0});
  expectNear(mesh->skinnedVertices()[0], {0.5f, 2, 0});
}

TEST_F(SkinTest, WeightedVertexBlendsItsBones) {
  // With weights, each vertex takes four slots in both lists. Vertex 2 reads slots 8 to 11: bones
  // 0 and 1, half each, with the unused slots weighing 0.
  mesh->boneIndices = {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
  mesh->boneWeights = {1, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0};
  body.setActive(true);
  lower.transform().setLocalEulerAngles({0, 0, 90});
  // (1, 0.5) stays with the upper bone, turns to (0.5, 0) with the lower: halfway between.
  expectNear(mesh->skinnedVertices()[2], {0.75f, 0.25f, 0});
}

TEST_F(SkinTest, BoundsAndDrawingUseTheSkinnedVertices) {
  mesh->boneIndices = {0, 1, 1};
  mesh->setSortingLayerName("Character_Layer");
  mesh->setSortingOrder(4);
  body.setActive(true);
  lower.transform().setLocalEulerAngles({0, 0, 90});
  // In the rest pose the mesh would span (0.5, 0) to (2, 0.5), so these corners show that the
  // bounds follow the bent arm.
  const Bounds b = mesh->bounds();
  expectNear(b.min(), {0.5f, 0, 0});
  expectNear(b.max(), {1, 1, 0});
  DrawList list;
  mesh->collectDraw(list);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].indexCount, 3u);
  EXPECT_EQ(list.items()[0].key.order, 4);
  EXPECT_GT(list.items()[0].key.layer, 0);
}

TEST_F(SkinTest, MeshThatDoesNotHoldTogetherDrawsNothing) {
  // There are three vertices, so index 7 points past the end. Skinning then gives no vertices and
  // no draw item is added, instead of reading outside the list.
  mesh->triangles = {0, 1, 7};
  body.setActive(true);
  EXPECT_TRUE(mesh->skinnedVertices().empty());
  DrawList list;
  mesh->collectDraw(list);
  EXPECT_TRUE(list.empty());
}

TEST(SpriteMesh, ReadsRigidAndWeightedResources) {
  std::string error;
  auto rigid = SpriteMesh::parse(R"({"vertices": [[0,0],[1,0],[1,1]], "triangles": [0,1,2],
                                     "boneIndices": [[0],[1],[1]]})", "Test/Rigid", error);
  ASSERT_TRUE(rigid) << error;
  // Without weights, a vertex names one bone, kept in the first slot of its influence.
  EXPECT_EQ(rigid->data().influences[1].bones[0], 1);
  auto weighted = SpriteMesh::parse(R"({"vertices": [[0,0],[1,0],[1,1]], "triangles": [0,1,2],
      "boneIndices": [[0],[0,1],[0,1,2,3]], "boneWeights": [[1],[3,1],[1,1,1,1]]})", "Test/Weighted", error);
  ASSERT_TRUE(weighted) << error;
  // Weights are scaled to add up to 1: [3, 1] becomes 0.75 and 0.25, and four equal ones become
  // 0.25 each.
  EXPECT_FLOAT_EQ(weighted->data().influences[1].weights[0], 0.75f);
  EXPECT_FLOAT_EQ(weighted->data().influences[2].weights[3], 0.25f);
  // The texts hold an empty vertex list, a triangle index of 4 with one vertex, two bones on a
  // vertex with no weights to divide it between, and a lone weight of 0. The error must name the
  // resource, so that the broken one can be found.
  for (const char* broken : {R"({"vertices": []})", R"({"vertices": [[0,0]], "triangles": [0,0,4]})",
                             R"({"vertices": [[0,0]], "triangles": [0,0,0], "boneIndices": [[0,1]]})",
                             R"({"vertices": [[0,0]], "boneIndices": [[0]], "boneWeights": [[0]]})"}) {
    EXPECT_FALSE(SpriteMesh::parse(broken, "Test/Broken", error)) << broken;
    EXPECT_NE(error.find("Test/Broken"), std::string::npos);
  }
}

TEST(SkeletonScene, MeshAndChainAreSceneData) {
  World world;
  // The same set-up written as scene text: bones, chain and target are object paths, and "Goal" is
  // defined after the arm that refers to it. The skin is a strip 0.2 wide whose left end follows
  // Upper and right end follows Lower.
  const auto errors = test::loadSceneText(world, R"({"objects": [
    {"name": "Arm", "children": [
      {"name": "Upper", "children": [{"name": "Lower", "position": [1, 0], "children": [
        {"name": "Hand", "position": [1, 0]}]}]},
      {"name": "Skin", "components": [{"type": "SpriteMeshRenderer", "sortingLayerName": "Character_Layer",
        "sortingOrder": 3, "color": [1, 0.5, 0.5, 1],
        "vertices": [[0, -0.1], [2, -0.1], [2, 0.1], [0, 0.1]], "triangles": [0, 1, 2, 0, 2, 3],
        "bones": ["Arm/Upper", "Arm/Upper/Lower"], "boneIndices": [0, 1, 1, 0]}]},
      {"name": "Reach", "components": [{"type": "CcdSolver", "iterations": 20, "damping": 0,
        "chain": ["Arm/Upper", "Arm/Upper/Lower", "Arm/Upper/Lower/Hand"], "target": "Goal",
        "angleLimits": [[-90, 90], [-150, 150]]}]}]},
    {"name": "Goal", "position": [1, 1]}]})");
  ASSERT_TRUE(errors.empty()) << errors.front();
  // The solver runs as part of a frame, so the hand reaches the goal only after this.
  test::runFrames(world, 2);
  GameObject* hand = ObjectPath::resolve(world, "Arm/Upper/Lower/Hand");
  ASSERT_TRUE(hand);
  // Two unit bones reach (1, 1) with a right angle at the elbow, either 0 then 90 degrees or 90
  // then -90, and both poses lie within the angle limits.
  EXPECT_LT(glm::length(hand->transform().position() - Vec3(1, 1, 0)), 0.01f);
  auto* skin = ObjectPath::resolve(world, "Arm/Skin")->getComponent<SpriteMeshRenderer>();
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->sortingOrder(), 3);
  EXPECT_EQ(skin->sortingLayerName(), "Character_Layer");
  // The order read from the scene can still be changed, and the draw key must show the new one.
  skin->setSortingOrder(9);
  EXPECT_EQ(skin->drawKey().order, 9);
  // The tolerance leaves room for the strip's half width of 0.1, which adds to the height if the
  // lower bone ends up level.
  EXPECT_NEAR(skin->bounds().max().y, 1.0f, 0.2f);  // the bent arm reaches up to the goal
}

}  // namespace
}  // namespace mh
