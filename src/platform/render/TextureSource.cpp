/*
 * Fills in descriptions of textures to be made later. Each factory returns its new object as
 * const, so a source stays unchanged once shared. Each also draws a fresh id, even for a file
 * already described, so two sources of one picture are separate textures to a backend that keys by
 * id.
 */
#include "platform/render/TextureSource.h"

#include <atomic>

namespace mh {

namespace {
std::uint64_t nextTextureId() {
  // Starts at 1, leaving 0 for a source not filled in yet; atomic, so two threads never draw the
  // same number.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

std::shared_ptr<const TextureSource> TextureSource::image(std::filesystem::path file, Vec2 naturalSize, bool vector) {
  // The constructor is private, so make_shared could not call it.
  std::shared_ptr<TextureSource> s(new TextureSource());
  s->id_ = nextTextureId();
  s->kind_ = TextureKind::Image;
  s->file_ = std::move(file);
  s->naturalSize_ = naturalSize;
  s->vector_ = vector;
  return s;
}

std::shared_ptr<const TextureSource> TextureSource::region(const TextureSource& picture, Vec2 origin, Vec2 size) {
  std::shared_ptr<TextureSource> s(new TextureSource());
  s->id_ = nextTextureId();
  s->kind_ = TextureKind::Image;
  s->file_ = picture.file_;
  s->naturalSize_ = size;
  s->vector_ = picture.vector_;
  s->region_ = true;
  s->wholeSize_ = picture.naturalSize_;
  s->regionOrigin_ = origin;
  return s;
}

std::shared_ptr<const TextureSource> TextureSource::text(std::filesystem::path font, int pixelSize, std::string lines,
                                                         TextAlign align, Vec2 naturalSize) {
  std::shared_ptr<TextureSource> s(new TextureSource());
  s->id_ = nextTextureId();
  s->kind_ = TextureKind::Text;
  s->file_ = std::move(font);
  s->pixelSize_ = pixelSize;
  s->lines_ = std::move(lines);
  s->align_ = align;
  s->naturalSize_ = naturalSize;
  s->vector_ = true;
  return s;
}

}  // namespace mh
