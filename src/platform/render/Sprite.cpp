/*
 * Turns a resource path into a shared const sprite. A load checks the path, prefers the SVG to the
 * PNG, then looks in a process-wide weak cache under its lock. On a miss it checks the picture's
 * header and size, applies the optional sidecar and builds the sprite around a texture source that
 * holds no pixels. Failures come back as an empty result with an error text, to which the outer
 * steps add the resource path and file; they are not cached, so a later load tries again.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/AssetRoot.h"
#include "platform/render/ImageHeader.h"
#include "platform/render/TextureSource.h"

namespace mh {

namespace {

namespace fs = std::filesystem;

// The one sprite cache: a sprite lives while a renderer (or anything else) holds it, so its
// texture goes with the scene that used it.
struct SpriteCache {
  std::mutex mutex;
  // Keyed by the resolved file. An entry whose sprite is gone keeps its key and is refilled by the
  // next successful load of that file.
  std::map<std::string, std::weak_ptr<const Sprite>> byFile;
};

SpriteCache& cache() {
  static SpriteCache c;
  return c;
}

// Resource paths come from scene files; they stay inside the sprites folder.
bool isSafeResourcePath(const std::string& path) {
  // Backslashes are refused on every platform: where they are not separators, "a\..\b" is a single
  // component and the ".." test below would not see it.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  const fs::path p(path);
  if (p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// Reads at most `limit` bytes from the start; a shorter file gives a shorter vector, cut to what
// gcount() says arrived.
std::optional<std::vector<unsigned char>> readFile(const fs::path& file, size_t limit) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> bytes(limit);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

// The initial values stand when there is no sidecar, and for each key it leaves out.
struct SidecarValues {
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
  Vec4 border{0, 0, 0, 0};
};

// All or nothing: a wrong count or one entry that is not a number gives nullopt, so callers may
// index the result up to `count`.
std::optional<std::vector<float>> numbers(const nlohmann::json& v, size_t count) {
  if (!v.is_array() || v.size() != count) return std::nullopt;
  std::vector<float> out;
  for (const auto& n : v) {
    if (!n.is_number()) return std::nullopt;
    out.push_back(n.get<float>());
  }
  return out;
}

// Reads "Thing.json" beside the picture, when there is one.
bool readSidecar(const fs::path& file, SidecarValues& values, std::string& error) {
  std::ifstream in(file);
  // A sidecar that cannot be opened counts as absent, which is a success with the defaults kept.
  if (!in) return true;
  // The `false` turns parse exceptions off; malformed text comes back as a discarded value, tested
  // below.
  const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  const std::string where = file.generic_string() + ": ";
  if (root.is_discarded() || !root.is_object()) {
    error = where + "not a JSON object";
    return false;
  }
  // Values are stored as their keys are met, so after an error `values` may be half filled;
  // loadUncached() then drops it.
  for (const auto& [key, value] : root.items()) {
    if (key == "pivot") {
      const auto p = numbers(value, 2);
      if (!p) return error = where + "pivot: expected [x, y]", false;
      values.pivot = {(*p)[0], (*p)[1]};
    } else if (key == "pixelsPerUnit") {
      if (!value.is_number() || value.get<float>() <= 0)
        return error = where + "pixelsPerUnit: expected a number above 0", false;
      values.pixelsPerUnit = value.get<float>();
    } else if (key == "border") {
      const auto b = numbers(value, 4);
      if (!b || (*b)[0] < 0 || (*b)[1] < 0 || (*b)[2] < 0 || (*b)[3] < 0)
        return error = where + "border: expected [left, bottom, right, top], none below 0", false;
      values.border = {(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
    } else {
      // A misspelt key fails the load instead of quietly leaving a default in place.
      error = where + "unknown key '" + key + "'";
      return false;
    }
  }
  return true;
}

// The last bytes of a file, where an SVG closes its root element.
std::optional<std::string> readTail(const fs::path& file, size_t length) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  // The file was opened at its end, so tellg() gave its size. The clamp serves short files: 300
  // bytes with a length of 1024 start at 0, not at -724.
  const std::streamoff start = std::max<std::streamoff>(0, size - static_cast<std::streamoff>(length));
  in.seekg(start);
  std::string tail(static_cast<size_t>(size - start), '\0');
  in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  tail.resize(static_cast<size_t>(in.gcount()));
  return tail;
}

// What the file header says, or an error: the size must be usable and within the cap, and an
// SVG must be whole.
std::optional<Vec2> checkedSize(const fs::path& file, bool vector, std::string& problem) {
  // The root element of an SVG sits in its first few kilobytes; a PNG's size in its first 24 bytes.
  const auto bytes = readFile(file, vector ? 64 * 1024 : 24);
  if (!bytes) {
    problem = "cannot read it";
    return std::nullopt;
  }
  const std::string_view head(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  const std::optional<Vec2> size = vector ? ImageHeader::svgSize(head, problem) : ImageHeader::pngSize(*bytes, problem);
  if (!size) return std::nullopt;
  // A side of exactly 4096 passes. The message rounds up, so 4096.5 is reported as 4097 and not as
  // a size that is allowed.
  if (size->x > Sprite::kMaxPixelSide || size->y > Sprite::kMaxPixelSide) {
    problem = std::to_string(static_cast<long long>(std::ceil(size->x))) + " x " +
              std::to_string(static_cast<long long>(std::ceil(size->y))) + " px, larger than " +
              std::to_string(Sprite::kMaxPixelSide) + " px a side";
    return std::nullopt;
  }
  // The first read may stop well before the end of an SVG, so its closing is judged from a second
  // read of the last 1024 bytes.
  if (vector) {
    const auto tail = readTail(file, 1024);
    if (!tail || !ImageHeader::svgIsComplete(head, *tail)) {
      problem = "the SVG is cut short (its root element is never closed)";
      return std::nullopt;
    }
  }
  return size;
}

// Runs while load() holds the cache lock, so nothing in here may call load(): the mutex is not
// recursive.
std::shared_ptr<const Sprite> loadUncached(const std::string& resourcePath, const fs::path& file, bool vector,
                                           std::string& error) {
  std::string problem;
  const std::optional<Vec2> size = checkedSize(file, vector, problem);
  if (!size) {
    error = "sprite '" + resourcePath + "': " + file.generic_string() + ": " + problem;
    return nullptr;
  }
  SidecarValues sidecar;
  fs::path sidecarFile = file;
  // Swaps only the last extension: "Icon.v2.svg" looks for "Icon.v2.json".
  sidecarFile.replace_extension(".json");
  if (!readSidecar(sidecarFile, sidecar, error)) {
    error = "sprite '" + resourcePath + "': " + error;
    return nullptr;
  }
  return Sprite::make(resourcePath, TextureSource::image(file, *size, vector), *size, sidecar.pivot,
                      sidecar.pixelsPerUnit, sidecar.border);
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::load(const std::string& resourcePath, std::string& error) {
  if (!isSafeResourcePath(resourcePath)) {
    error = "sprite '" + resourcePath + "': not a resource path inside the sprites folder";
    return nullptr;
  }
  const fs::path svg = AssetRoot::resolve("sprites/" + resourcePath + ".svg");
  const fs::path png = AssetRoot::resolve("sprites/" + resourcePath + ".png");
  std::error_code ec;
  // With an error_code a file system failure reads as "no such file" here instead of throwing.
  const bool vector = fs::is_regular_file(svg, ec);
  if (!vector && !fs::is_regular_file(png, ec)) {
    error = "sprite '" + resourcePath + "' not found (looked for " + svg.generic_string() + " and " +
            png.generic_string() + ")";
    return nullptr;
  }
  const fs::path& file = vector ? svg : png;
  SpriteCache& c = cache();
  // Held through the load as well, so two threads asking for one picture share one sprite; loads
  // of other pictures wait meanwhile.
  std::lock_guard lock(c.mutex);
  std::weak_ptr<const Sprite>& slot = c.byFile[file.generic_string()];
  // lock() is null both for a slot just created and for one whose sprite has died; either way the
  // picture is loaded.
  if (auto cached = slot.lock()) return cached;
  auto sprite = loadUncached(resourcePath, file, vector, error);
  if (sprite) slot = sprite;
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::make(std::string path, std::shared_ptr<const TextureSource> texture,
                                           Vec2 pixelSize, Vec2 pivot, float pixelsPerUnit, Vec4 border) {
  auto s = std::make_shared<Sprite>();
  s->path_ = std::move(path);
  s->texture_ = std::move(texture);
  s->pixelSize_ = pixelSize;
  s->pivot_ = pivot;
  // worldSize() divides by this, so zero, a negative or NaN falls back to the default.
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  s->border_ = border;
  return s;
}

}  // namespace mh
