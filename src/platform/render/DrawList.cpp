#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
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

namespace {
// An item's place in the sorted list: its key, then the order it was added in (so the sort is
// stable), with z negated so the farther one comes first.
struct SortEntry {
  int layer;
  int order;
  float nearness;
  unsigned long serial;
  std::uint32_t added;
  friend bool operator<(const SortEntry& a, const SortEntry& b) {
    return std::tie(a.layer, a.order, a.nearness, a.serial, a.added) <
           std::tie(b.layer, b.order, b.nearness, b.serial, b.added);
  }
};
}  // namespace

void DrawList::sort() {
  std::vector<SortEntry> entries;
  entries.reserve(items_.size());
  for (std::uint32_t i = 0; i < items_.size(); ++i) {
    const DrawSortKey& k = items_[i].key;
    // A z beyond a float (parents scaled past it) must not break the sort's ordering.
    entries.push_back({k.layer, k.order, std::isnan(k.z) ? 0.0f : -k.z, k.serial, i});
  }
  // A scene at rest adds the same items in the same order every frame: last frame's order is
  // tried first, and it stands when it sorts this frame's keys too (the order added breaks every
  // tie, so a sorted order is the only one).
  auto sortedBy = [&](const std::vector<std::uint32_t>& order) {
    if (order.size() != entries.size()) return false;
    for (std::size_t i = 1; i < order.size(); ++i)
      if (!(entries[order[i - 1]] < entries[order[i]])) return false;
    return true;
  };
  if (!sortedBy(lastOrder_)) {
    std::sort(entries.begin(), entries.end());
    lastOrder_.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) lastOrder_[i] = entries[i].added;
  }
  sorted_.clear();
  for (std::uint32_t i : lastOrder_) sorted_.push_back(std::move(items_[i]));
  std::swap(items_, sorted_);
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
