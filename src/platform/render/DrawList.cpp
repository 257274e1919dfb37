#include "platform/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "platform/render/TextureSource.h"

namespace mh {

bool drawsBefore(const DrawSortKey& a, const DrawSortKey& b) {
  // z is negated: the farther one draws first.
  return std::make_tuple(a.layer, a.order, -a.z, a.serial) < std::make_tuple(b.layer, b.order, -b.z, b.serial);
}

void DrawList::add(const DrawSortKey& key, std::shared_ptr<const TextureSource> texture,
                   std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
  if (vertices.empty() || indices.empty()) return;
  DrawItem item;
  item.key = key;
  item.texture = std::move(texture);
  item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
  item.vertexCount = static_cast<std::uint32_t>(vertices.size());
  item.firstIndex = static_cast<std::uint32_t>(indices_.size());
  item.indexCount = static_cast<std::uint32_t>(indices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (std::uint32_t i : indices)
    if (i < item.vertexCount) indices_.push_back(item.firstVertex + i);
  item.indexCount = static_cast<std::uint32_t>(indices_.size()) - item.firstIndex;
  items_.push_back(std::move(item));
}

void DrawList::addQuad(const DrawSortKey& key, std::shared_ptr<const TextureSource> texture, const Vec2 (&corners)[4],
                       const Vec2 (&uvs)[4], Color color) {
  const DrawVertex v[4] = {{corners[0], uvs[0], color}, {corners[1], uvs[1], color}, {corners[2], uvs[2], color},
                           {corners[3], uvs[3], color}};
  static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
  add(key, std::move(texture), v, kQuad);
}

void DrawList::sort() {
  std::stable_sort(items_.begin(), items_.end(),
                   [](const DrawItem& a, const DrawItem& b) { return drawsBefore(a.key, b.key); });
}

void DrawList::clear() {
  items_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::mapPositions(Vec2 scale, Vec2 offset) {
  for (DrawVertex& v : vertices_) v.position = v.position * scale + offset;
}

}  // namespace mh
