#pragma once
// One frame's drawing as plain data: batches of coloured, optionally textured triangles with the
// key they sort by. Renderers append to it; the backend sorts nothing, it draws the list in order
// after sort(), one backend call per run of batches that share a texture.
//
// Positions are world units for the world list and canvas pixels (the logical screen, y up) for the UI
// and overlay lists. UVs run from (0, 0) at the image's top-left to (1, 1) at its bottom-right.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace mh {

class TextureSource;

struct DrawVertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  Color color{};
};

// Back to front: sorting layer rank, then order, then z (farther, larger z, first), then the
// order the objects were made in.
struct DrawSortKey {
  int layer = 0;
  int order = 0;
  float z = 0;
  unsigned long serial = 0;
};
bool drawsBefore(const DrawSortKey& a, const DrawSortKey& b);

struct DrawItem {
  DrawSortKey key;
  // Empty: plain coloured triangles.
  std::shared_ptr<const TextureSource> texture;
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class DrawList {
 public:
  // One batch; `indices` count from the batch's own first vertex, three per triangle.
  void add(const DrawSortKey& key, std::shared_ptr<const TextureSource> texture, std::span<const DrawVertex> vertices,
           std::span<const std::uint32_t> indices);
  // A quad of corners bottom-left, bottom-right, top-right, top-left; uv of the same corners.
  void addQuad(const DrawSortKey& key, std::shared_ptr<const TextureSource> texture, const Vec2 (&corners)[4],
               const Vec2 (&uvs)[4], Color color);
  // Stable: batches with equal keys keep the order they were added in.
  void sort();
  void clear();
  // position * scale + offset for every vertex (world units to canvas pixels).
  void mapPositions(Vec2 scale, Vec2 offset);

  bool empty() const { return items_.empty(); }
  const std::vector<DrawItem>& items() const { return items_; }
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  // Indices into vertices() (already offset by each batch's first vertex).
  const std::vector<std::uint32_t>& indices() const { return indices_; }

 private:
  std::vector<DrawItem> items_;
  // The order sort() put the items of the last frame in, by the place each was added at.
  std::vector<std::uint32_t> lastOrder_;
  std::vector<DrawItem> sorted_;  // sort()'s second buffer, kept so a frame allocates nothing
  std::vector<DrawVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace mh
