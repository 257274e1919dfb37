#pragma once
// What a texture is made from (an image file or a line of text), without the texture itself: the
// drawing backend rasterises it on first use, at the resolution the output needs, and frees it
// once this source is gone.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace mh {

enum class TextureKind { Image, Text };
enum class TextAlign { Left, Center, Right };

class TextureSource {
 public:
  // An SVG or PNG file whose natural size (in pixels) was read from its header.
  static std::shared_ptr<const TextureSource> image(std::filesystem::path file, Vec2 naturalSize, bool vector);
  // The rectangle (x, y, width, height, in the picture's own pixels from its top-left) of a
  // picture: a tile of a large one, made and held apart from the rest.
  static std::shared_ptr<const TextureSource> region(const TextureSource& picture, Vec2 origin, Vec2 size);
  // Lines of text (joined with '\n') in a font file at a pixel size; naturalSize is the laid-out
  // size at that pixel size.
  static std::shared_ptr<const TextureSource> text(std::filesystem::path font, int pixelSize, std::string lines,
                                                   TextAlign align, Vec2 naturalSize);

  TextureSource(const TextureSource&) = delete;
  TextureSource& operator=(const TextureSource&) = delete;

  // Unique for the run; the backend keys its textures by it.
  std::uint64_t id() const { return id_; }
  TextureKind kind() const { return kind_; }
  const std::filesystem::path& file() const { return file_; }
  Vec2 naturalSize() const { return naturalSize_; }
  // For a region: the whole picture's natural size and where the region starts in it.
  bool isRegion() const { return region_; }
  Vec2 wholeSize() const { return wholeSize_; }
  Vec2 regionOrigin() const { return regionOrigin_; }
  // Vector art can be rasterised at any size; PNGs only at their own.
  bool scalable() const { return vector_; }
  int pixelSize() const { return pixelSize_; }
  const std::string& lines() const { return lines_; }
  TextAlign align() const { return align_; }

 private:
  TextureSource() = default;
  std::uint64_t id_ = 0;
  TextureKind kind_ = TextureKind::Image;
  std::filesystem::path file_;
  Vec2 naturalSize_{0, 0};
  bool vector_ = false;
  bool region_ = false;
  Vec2 wholeSize_{0, 0};
  Vec2 regionOrigin_{0, 0};
  int pixelSize_ = 0;
  std::string lines_;
  TextAlign align_ = TextAlign::Left;
};

}  // namespace mh
