/*
 * Turns a list of points into a coloured strip of triangles with two vertices per point.
 * worldPoints brings the points into world space for both bounds and collectDraw. collectDraw then
 * measures the distance along the line in x and y only, and uses each point's share of the total
 * to blend width and colour, while jointOffset places the two edges.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

namespace {

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Vec2 perpendicular(Vec2 d) {
  const float len = std::hypot(d.x, d.y);
  // Zero stands for "no direction" here, and jointOffset tests for exactly that value.
  return len > 1e-6f ? Vec2(-d.y / len, d.x / len) : Vec2(0, 0);
}

// The offset of a joint's two strip edges from its centre: the mitre of the two segments' normals,
// kept from spiking at sharp turns.
Vec2 jointOffset(Vec2 before, Vec2 after, float halfWidth) {
  const Vec2 n0 = perpendicular(before), n1 = perpendicular(after);
  // The first and last points have a segment on one side only, and a repeated point has a zero
  // one; the other segment's normal then serves alone.
  if (n0 == Vec2(0)) return n1 * halfWidth;
  if (n1 == Vec2(0)) return n0 * halfWidth;
  Vec2 mitre = n0 + n1;
  const float len = std::hypot(mitre.x, mitre.y);
  // The line doubles straight back, so the normals cancel and there is no mitre direction to
  // normalise.
  if (len < 1e-6f) return n0 * halfWidth;
  mitre /= len;
  // Dividing by the cosine keeps the strip's width through the turn: a right angle gives 0.707, so
  // the offset is 1.41 half widths. The floor of 0.5 caps it at 2.
  const float cosHalf = std::max(mitre.x * n0.x + mitre.y * n0.y, 0.5f);
  return mitre * (halfWidth / cosHalf);
}

}  // namespace

void LineRenderer::describe(Fields<LineRenderer>& f) {
  f.field("positions", &LineRenderer::positions);
  f.field("useWorldSpace", &LineRenderer::useWorldSpace);
  f.field("startColor", &LineRenderer::startColor);
  f.field("endColor", &LineRenderer::endColor);
  f.field("startWidth", &LineRenderer::startWidth);
  f.field("endWidth", &LineRenderer::endWidth);
}

void LineRenderer::setPosition(int index, Vec3 p) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::position(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3(0);
}

std::vector<Vec3> LineRenderer::worldPoints() const {
  if (useWorldSpace) return positions;
  std::vector<Vec3> out;
  out.reserve(positions.size());
  for (const Vec3& p : positions) out.push_back(transform().transformPoint(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  const std::vector<Vec3> points = worldPoints();
  if (points.empty()) return Renderer::bounds();
  Vec3 mn = points.front(), mx = points.front();
  for (const Vec3& p : points) {
    mn = glm::min(mn, p);
    mx = glm::max(mx, p);
  }
  const float pad = std::max(startWidth, endWidth) * 0.5f;
  mn -= Vec3(pad, pad, 0);
  mx += Vec3(pad, pad, 0);
  return Bounds{(mn + mx) * 0.5f, mx - mn};
}

void LineRenderer::collectDraw(DrawList& list) const {
  const std::vector<Vec3> points = worldPoints();
  // One point has no segment, and the index count below relies on size() - 1 not wrapping.
  if (points.size() < 2) return;
  std::vector<float> along(points.size(), 0.0f);
  for (size_t i = 1; i < points.size(); ++i)
    along[i] = along[i - 1] + glm::length(Vec2(points[i]) - Vec2(points[i - 1]));
  // When all points coincide in x and y the total is zero; 1 avoids dividing by it and leaves t at
  // 0.
  const float total = along.back() > 0 ? along.back() : 1.0f;
  std::vector<DrawVertex> vertices;
  vertices.reserve(points.size() * 2);
  for (size_t i = 0; i < points.size(); ++i) {
    const float t = along[i] / total;
    const Vec2 p(points[i]);
    const Vec2 before = i > 0 ? p - Vec2(points[i - 1]) : Vec2(0);
    const Vec2 after = i + 1 < points.size() ? Vec2(points[i + 1]) - p : Vec2(0);
    const Vec2 offset = jointOffset(before, after, 0.5f * (startWidth + (endWidth - startWidth) * t));
    const Color c = mix(startColor, endColor, t);
    vertices.push_back({p + offset, {t, 0.0f}, c});
    vertices.push_back({p - offset, {t, 1.0f}, c});
  }
  std::vector<std::uint32_t> indices;
  indices.reserve((points.size() - 1) * 6);
  for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
    // For i = 1 the corners are 2, 3, 4, 5, giving triangles 2-3-5 and 2-5-4.
    const std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    for (std::uint32_t k : {a, b, d, a, d, c}) indices.push_back(k);
  }
  list.add(drawKey(), nullptr, vertices, indices);
}

}  // namespace mh
