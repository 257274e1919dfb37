/*
 * Turns JSON text into a checked, immutable mesh that its users share. Loading looks in a cache
 * first, then reads the text and parses it: the lists are read into flat arrays, the bone arrays
 * become influences, and the result is validated. The first problem found ends up in the error
 * text and no mesh is returned. The influence and validation steps also serve meshes built
 * directly from flat lists, so both kinds keep the same rules.
 */
#include "platform/skeleton/SpriteMesh.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/anim/ResourceText.h"

namespace mh {

namespace {

using nlohmann::json;

// Points are appended as they are read, so a false result can leave a partial list in out; parse
// then drops the whole mesh.
bool readPoints(const json& j, std::vector<Vec2>& out) {
  if (!j.is_array()) return false;
  for (const json& p : j) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
    out.emplace_back(p[0].get<float>(), p[1].get<float>());
  }
  return true;
}

bool readIndices(const json& j, std::vector<int>& out) {
  if (!j.is_array()) return false;
  for (const json& i : j) {
    // A number written as 1.0 is a float to the parser and is refused here.
    if (!i.is_number_integer()) return false;
    out.push_back(i.get<int>());
  }
  return true;
}

// A list of per-vertex lists of 1 to 4 numbers, flattened to exactly `width` entries a vertex.
template <class T>
bool readRows(const json& j, size_t width, std::vector<T>& out) {
  if (!j.is_array()) return false;
  for (const json& row : j) {
    if (!row.is_array() || row.empty() || row.size() > width) return false;
    // Short rows are padded with zeros so that vertex v always starts at v * width: [0.7, 0.3] at
    // width 4 becomes 0.7, 0.3, 0, 0.
    for (size_t i = 0; i < width; ++i) {
      if (i < row.size() && !row[i].is_number()) return false;
      out.push_back(i < row.size() ? row[i].get<T>() : T{});
    }
  }
  return true;
}

}  // namespace

std::string SpriteMeshData::setInfluences(const std::vector<int>& boneIndices, const std::vector<float>& boneWeights) {
  influences.clear();
  const size_t n = vertices.size();
  // No indices is valid and leaves the influences empty; the renderer then moves every vertex with
  // its first bone, or with its own object if it has none.
  if (boneIndices.empty()) return {};
  if (boneWeights.empty()) {
    if (boneIndices.size() != n) return "boneIndices: one bone a vertex expected without boneWeights";
    for (int b : boneIndices) {
      // A fresh influence already has weight 1 in its first slot, so setting that bone alone makes
      // the vertex rigid.
      BoneInfluence inf;
      inf.bones[0] = b;
      influences.push_back(inf);
    }
    return {};
  }
  if (boneIndices.size() != n * 4 || boneWeights.size() != n * 4)
    return "boneIndices and boneWeights: four entries a vertex expected";
  for (size_t v = 0; v < n; ++v) {
    BoneInfluence inf;
    float total = 0;
    for (size_t k = 0; k < 4; ++k) {
      inf.bones[k] = boneIndices[v * 4 + k];
      // A negative weight counts as 0, so it neither pulls the vertex away from a bone nor reduces
      // the total.
      inf.weights[k] = std::max(0.0f, boneWeights[v * 4 + k]);
      total += inf.weights[k];
    }
    // Without this check the division below would be by zero.
    if (total <= 0) return "vertex " + std::to_string(v) + " has no bone weight";
    // Weights 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0; skinning relies on the sum of 1 to keep a
    // vertex in place when its bones agree.
    for (float& w : inf.weights) w /= total;
    influences.push_back(inf);
  }
  return {};
}

// Drawing and skinning index by these values without checking again, so a mesh must pass here
// first. Only slots with a positive weight need a real bone, which lets zero-weight padding
// through. With a bone count of 0, an influence carrying weight is refused.
std::string SpriteMeshData::validate(size_t boneCount) const {
  if (!uvs.empty() && uvs.size() != vertices.size()) return "uvs: one a vertex expected";
  if (triangles.size() % 3 != 0) return "triangles: three indices a triangle expected";
  for (std::uint32_t i : triangles)
    if (i >= vertices.size()) return "triangles: index " + std::to_string(i) + " has no vertex";
  if (!influences.empty() && influences.size() != vertices.size()) return "bone influences: one a vertex expected";
  for (const BoneInfluence& inf : influences)
    for (size_t k = 0; k < 4; ++k)
      if (inf.weights[k] > 0 && (inf.bones[k] < 0 || static_cast<size_t>(inf.bones[k]) >= boneCount))
        return "bone index " + std::to_string(inf.bones[k]) + " is not in the bone list";
  return {};
}

std::shared_ptr<const SpriteMesh> SpriteMesh::load(const std::string& resourcePath, std::string& error) {
  // A scene read in the background loads its meshes there, while the frame thread may load others.
  static std::mutex mutex;
  // Weak entries let a mesh go once its last user drops it; a later load of that path reads it
  // again.
  static std::map<std::string, std::weak_ptr<const SpriteMesh>> cache;
  // Held through reading and parsing too, so two threads asking for the same path cannot both
  // build it.
  const std::lock_guard lock(mutex);
  if (auto it = cache.find(resourcePath); it != cache.end())
    if (auto mesh = it->second.lock()) return mesh;
  std::string text;
  if (!ResourceText::read("meshes", resourcePath, text, error)) return nullptr;
  auto mesh = parse(text, resourcePath, error);
  // Failures are not stored, so the next request tries the resource again.
  if (mesh) cache[resourcePath] = mesh;
  return mesh;
}

// The error must be empty on entry, since the later steps run only while it is.
std::shared_ptr<const SpriteMesh> SpriteMesh::parse(std::string_view text, const std::string& path, std::string& error) {
  // With exceptions turned off, malformed text yields a discarded value, tested below.
  const json root = json::parse(text, nullptr, false);
  const std::string where = "sprite mesh '" + path + "': ";
  if (root.is_discarded() || !root.is_object()) {
    error = where + "not a JSON object";
    return nullptr;
  }
  auto mesh = std::make_shared<SpriteMesh>();
  mesh->path_ = path;
  SpriteMeshData& d = mesh->data_;
  std::vector<int> indices;
  std::vector<float> weights;
  std::vector<int> triangles;
  const bool weighted = root.contains("boneWeights");
  // A missing key reads as an empty list, so only the vertices are required. The chain stops at
  // the first list that fails.
  if (!readPoints(root.value("vertices", json::array()), d.vertices) || d.vertices.empty())
    error = "vertices: expected a list of [x, y]";
  else if (!readPoints(root.value("uvs", json::array()), d.uvs))
    error = "uvs: expected a list of [u, v]";
  else if (!readIndices(root.value("triangles", json::array()), triangles))
    error = "triangles: expected a list of vertex indices";
  else if (!readRows(root.value("boneIndices", json::array()), weighted ? 4 : 1, indices))
    error = "boneIndices: expected a list of [bone, ...] a vertex";
  else if (weighted && !readRows(root["boneWeights"], 4, weights))
    error = "boneWeights: expected a list of [weight, ...] a vertex";
  if (error.empty())
    for (int t : triangles) {
      // Tested before the cast, which would turn -1 into a huge unsigned index.
      if (t < 0) {
        error = "triangles: negative index";
        break;
      }
      d.triangles.push_back(static_cast<std::uint32_t>(t));
    }
  if (error.empty()) error = d.setInfluences(indices, weights);
  // The renderer's bone list is not known yet, so this bound only refuses negative indices and
  // those from 65536 up. The renderer validates again with its real bone count.
  if (error.empty()) error = d.validate(1u << 16);
  if (!error.empty()) {
    error = where + error;
    return nullptr;
  }
  return mesh;
}

}  // namespace mh
