#pragma once
// Draws a sprite as a mesh skinned to bones (transforms of the scene): each vertex follows one
// bone rigidly or up to four bones by weight, from the pose the bones had when the mesh was
// bound (the scene's rest pose, on first use, or rebind()). Without bones the mesh follows its
// own object. The mesh comes from a SpriteMesh resource or from the scene fields; it sorts by
// its own sorting layer and order like every renderer, and its bounds are those of the skinned
// vertices.
#include <memory>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Ref.h"
#include "platform/skeleton/SpriteMesh.h"

namespace mh {

class Sprite;

class SpriteMeshRenderer : public Renderer {
 public:
  static constexpr const char* kTypeName = "SpriteMeshRenderer";
  static void describe(Fields<SpriteMeshRenderer>& f);

  std::shared_ptr<const Sprite> sprite;
  Color tint{};
  // The mesh resource; when empty the inline lists below are the mesh.
  std::shared_ptr<const SpriteMesh> mesh;
  std::vector<Vec2> vertices;
  std::vector<Vec2> uvs;
  std::vector<int> triangles;
  std::vector<Ref<Transform>> bones;
  // One bone a vertex (rigid), or four a vertex with boneWeights.
  std::vector<int> boneIndices;
  std::vector<float> boneWeights;

  Color color() const override { return tint; }
  void setColor(Color c) override { tint = c; }
  Bounds bounds() const override;
  const char* rendererType() const override { return kTypeName; }
  void collectDraw(DrawList& list) const override;

  // Takes the bones' current pose as the one the mesh was made in, and the mesh fields anew.
  void rebind();
  // World positions of the vertices in the bones' current pose.
  std::vector<Vec3> skinnedVertices() const;
  // The mesh in use (resource or inline) once checked; empty when it does not hold together.
  const SpriteMeshData& meshData() const;

  void awake() override;

 private:
  void prepare() const;
  void captureBindPoses() const;
  Vec2 uvFor(size_t vertex) const;

  mutable bool prepared_ = false;
  mutable SpriteMeshData inline_;
  mutable const SpriteMeshData* data_ = nullptr;
  mutable std::vector<Mat4> bindPoses_;
};

}  // namespace mh
