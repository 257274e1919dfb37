#pragma once
// The shape of a sprite mesh as a resource: vertices in the renderer's local units, their UVs,
// triangles, and for each vertex the bones (indices into the renderer's bone list) that move it.
// Loaded by resource path from assets/meshes/<Path>.json:
//
//   { "vertices": [[-0.5, 0], [0.5, 0], [0.5, 2], [-0.5, 2]],
//     "uvs": [[0, 1], [1, 1], [1, 0], [0, 0]],          // optional: taken from the sprite
//     "triangles": [0, 1, 2, 0, 2, 3],
//     "boneIndices": [[0], [0], [1], [1]],              // rigid: one bone a vertex
//     "boneWeights": [[1], [1], [1], [1]] }             // or up to four bones with weights
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace mh {

// Up to four bones for one vertex; unused slots have weight 0.
struct BoneInfluence {
  std::array<int, 4> bones{0, 0, 0, 0};
  std::array<float, 4> weights{1, 0, 0, 0};
};

struct SpriteMeshData {
  std::vector<Vec2> vertices;
  std::vector<Vec2> uvs;  // empty: from the sprite's rectangle
  std::vector<std::uint32_t> triangles;
  std::vector<BoneInfluence> influences;  // empty: every vertex on bone 0 (or none)

  // Builds the influences from flat lists: one index a vertex (rigid, weights empty), or four
  // indices and four weights a vertex. Weights are normalised. An error text, or empty.
  std::string setInfluences(const std::vector<int>& boneIndices, const std::vector<float>& boneWeights);
  // Checks sizes and indices; an error text, or empty.
  std::string validate(size_t boneCount) const;
};

class SpriteMesh {
 public:
  static constexpr const char* kAssetKind = "SpriteMesh";
  static std::shared_ptr<const SpriteMesh> load(const std::string& resourcePath, std::string& error);
  static std::shared_ptr<const SpriteMesh> parse(std::string_view json, const std::string& path, std::string& error);

  const std::string& path() const { return path_; }
  const SpriteMeshData& data() const { return data_; }

 private:
  std::string path_;
  SpriteMeshData data_;
};

}  // namespace mh
