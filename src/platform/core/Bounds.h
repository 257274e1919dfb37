#pragma once
// An axis-aligned box in world units: what a renderer covers or a collider takes up.
#include "platform/core/Math.h"

namespace mh {

struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 size{0, 0, 0};
  Vec3 min() const { return center - size * 0.5f; }
  Vec3 max() const { return center + size * 0.5f; }
  // Whether the point lies inside in x and y (edges included).
  bool contains(Vec2 p) const {
    return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
  }
};

}  // namespace mh
