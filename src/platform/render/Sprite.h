#pragma once
// A picture of the game's art by resource path ("MainMenu/Door_Open" is
// assets/sprites/MainMenu/Door_Open.svg, or .png): its size in pixels read from the file header,
// its pivot and pixels-per-unit (100 unless a sidecar "Door_Open.json" says otherwise) and its
// nine-patch border. Loading never rasterises; the backend does that when it first draws it.
//
// Sidecar: {"pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [left, bottom, right, top]}
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace mh {

class TextureSource;

class Sprite {
 public:
  static constexpr const char* kAssetKind = "Sprite";
  static constexpr float kDefaultPixelsPerUnit = 100.0f;
  // A picture wider or taller than this is refused when loaded: the drawing backends and phones
  // take textures of 4096 px a side, and no sprite of a 1360 x 768 game needs more.
  static constexpr int kMaxPixelSide = 4096;

  // Loaded once and shared while anything holds it; a missing, unreadable, oversized or cut-short
  // sprite returns null with an error that names the resource path and the files tried.
  static std::shared_ptr<const Sprite> load(const std::string& resourcePath, std::string& error);
  // A sprite over a texture made elsewhere (tests, benchmarks, generated art).
  static std::shared_ptr<const Sprite> make(std::string path, std::shared_ptr<const TextureSource> texture,
                                            Vec2 pixelSize, Vec2 pivot = {0.5f, 0.5f},
                                            float pixelsPerUnit = kDefaultPixelsPerUnit, Vec4 border = Vec4(0));

  const std::string& path() const { return path_; }
  // Size of the picture in pixels.
  Vec2 pixelSize() const { return pixelSize_; }
  // 0..1 across the picture from its bottom-left corner.
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Nine-patch border in pixels: left, bottom, right, top.
  Vec4 border() const { return border_; }
  // Size in world units at scale 1.
  Vec2 worldSize() const { return pixelSize_ / pixelsPerUnit_; }
  const std::shared_ptr<const TextureSource>& texture() const { return texture_; }

 private:
  std::string path_;
  std::shared_ptr<const TextureSource> texture_;
  Vec2 pixelSize_{0, 0};
  Vec2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
  Vec4 border_{0, 0, 0, 0};
};

}  // namespace mh
