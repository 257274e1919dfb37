/*
 * Moves mesh vertices with their bones and hands the result to the draw list. The mesh is checked
 * lazily, on first need after a rebind, and the outcome is kept until the next one. Bind matrices,
 * captured at rebind, are combined with the bones' present matrices whenever vertices are asked
 * for. Bounds and drawing both start from those skinned world positions, so they agree, and
 * nothing skinned is stored between calls.
 */
#include "platform/skeleton/SpriteMeshRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectPath.h"

namespace mh {

namespace {
// Stands in for a mesh that failed its checks, so the data pointer is not null after preparing and
// such a renderer simply has no vertices.
const SpriteMeshData kNoMesh;
}

void SpriteMeshRenderer::describe(Fields<SpriteMeshRenderer>& f) {
  f.field("sprite", &SpriteMeshRenderer::sprite);
  f.field("color", &SpriteMeshRenderer::tint);
  f.field("mesh", &SpriteMeshRenderer::mesh);
  f.field("vertices", &SpriteMeshRenderer::vertices);
  f.field("uvs", &SpriteMeshRenderer::uvs);
  f.field("triangles", &SpriteMeshRenderer::triangles);
  f.field("bones", &SpriteMeshRenderer::bones);
  f.field("boneIndices", &SpriteMeshRenderer::boneIndices);
  f.field("boneWeights", &SpriteMeshRenderer::boneWeights);
}

void SpriteMeshRenderer::awake() { rebind(); }

void SpriteMeshRenderer::prepare() const {
  if (prepared_) return;
  // Set before the checks, so a broken mesh is reported once and not on every draw. Changes to the
  // mesh fields are likewise seen only after rebind().
  prepared_ = true;
  data_ = &kNoMesh;
  std::string error;
  if (mesh) {
    error = mesh->data().validate(bones.size());
    if (error.empty()) data_ = &mesh->data();
  } else {
    inline_ = SpriteMeshData{};
    inline_.vertices = vertices;
    inline_.uvs = uvs;
    // A negative index becomes the largest unsigned value, which validate then reports as having
    // no vertex.
    for (int t : triangles) inline_.triangles.push_back(t < 0 ? ~0u : static_cast<std::uint32_t>(t));
    error = inline_.setInfluences(boneIndices, boneWeights);
    if (error.empty()) error = inline_.validate(bones.size());
    if (error.empty()) data_ = &inline_;
  }
  if (!error.empty()) Log::warn("SpriteMeshRenderer on " + ObjectPath::of(gameObject()) + ": " + error);
}

const SpriteMeshData& SpriteMeshRenderer::meshData() const {
  prepare();
  return *data_;
}

void SpriteMeshRenderer::rebind() {
  prepared_ = false;
  captureBindPoses();
}

void SpriteMeshRenderer::captureBindPoses() const {
  const Mat4& own = transform().localToWorld();
  bindPoses_.clear();
  // Each matrix takes a point from mesh space into the bone's space at binding. A missing bone
  // still gets an entry, keeping the list in step with bones.
  for (const auto& bone : bones)
    bindPoses_.push_back(bone ? bone->worldToLocal() * own : Mat4(1.0f));
}

std::vector<Vec3> SpriteMeshRenderer::skinnedVertices() const {
  const SpriteMeshData& d = meshData();
  std::vector<Vec3> out;
  out.reserve(d.vertices.size());
  if (bones.empty()) {
    const Mat4& own = transform().localToWorld();
    for (Vec2 v : d.vertices) out.emplace_back(own * Vec4(v, 0, 1));
    return out;
  }
  // Only a different count triggers this; swapping a bone for another at the same count needs
  // rebind().
  if (bindPoses_.size() != bones.size()) captureBindPoses();  // bones given after binding
  // Each bone's move since binding, once per bone rather than once per vertex.
  std::vector<Mat4> skin(bones.size(), transform().localToWorld());
  // With the mesh at x 0 and a bone bound at x 2, a vertex at 3 lies 1 from the bone; once the
  // bone moves to 5, the vertex lands at 6. Missing bones keep the object's own matrix.
  for (size_t b = 0; b < bones.size() && b < bindPoses_.size(); ++b)
    if (Transform* bone = bones[b].get()) skin[b] = bone->localToWorld() * bindPoses_[b];
  for (size_t i = 0; i < d.vertices.size(); ++i) {
    const Vec4 local(d.vertices[i], 0, 1);
    if (d.influences.empty()) {
      out.emplace_back(skin[0] * local);
      continue;
    }
    const BoneInfluence& inf = d.influences[i];
    Vec4 sum(0.0f);
    for (size_t k = 0; k < 4; ++k)
      if (inf.weights[k] > 0) sum += (skin[static_cast<size_t>(inf.bones[k])] * local) * inf.weights[k];
    out.emplace_back(sum);
  }
  return out;
}

Bounds SpriteMeshRenderer::bounds() const {
  const std::vector<Vec3> points = skinnedVertices();
  // With no vertices there is no first point to start from, so the base class answers.
  if (points.empty()) return Renderer::bounds();
  Vec3 lo = points.front(), hi = lo;
  for (const Vec3& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Bounds{(lo + hi) * 0.5f, hi - lo};
}

// Reads the data pointer directly, so the mesh must already be prepared; collectDraw ensures this
// by skinning first.
Vec2 SpriteMeshRenderer::uvFor(size_t vertex) const {
  const SpriteMeshData& d = *data_;
  if (!d.uvs.empty()) return d.uvs[vertex];
  if (!sprite || sprite->pixelSize().x <= 0 || sprite->pixelSize().y <= 0) return {0, 0};
  // The vertex's place on the sprite's picture, top-left (0, 0).
  const Vec2 px = d.vertices[vertex] * sprite->pixelsPerUnit() + sprite->pivot() * sprite->pixelSize();
  return {px.x / sprite->pixelSize().x, 1.0f - px.y / sprite->pixelSize().y};
}

void SpriteMeshRenderer::collectDraw(DrawList& list) const {
  // Must come before the data pointer is read below, because this call prepares it.
  const std::vector<Vec3> points = skinnedVertices();
  const SpriteMeshData& d = *data_;
  if (points.empty() || d.triangles.empty()) return;
  std::vector<DrawVertex> out;
  out.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) out.push_back({{points[i].x, points[i].y}, uvFor(i), tint});
  list.add(drawKey(), sprite ? sprite->texture() : nullptr, out, d.triangles);
}

}  // namespace mh
