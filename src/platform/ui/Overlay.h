#pragma once
// Immediate-mode drawing over everything, after the UI (a screen fader). Components add a pass;
// once a frame, at its end, every pass of a live component runs and paints textures with the
// current colour and depth. A lower depth is drawn on top. The drivers draw the last frame's
// paint, so a screenshot never runs a pass again.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Ref.h"
#include "platform/scene/WorldService.h"

namespace mh {

class Component;
class Sprite;
class TextureSource;

class OverlayPainter {
 public:
  Color color{};
  int depth = 0;

  // A texture (none: plain colour) over a rectangle of canvas pixels (y up), tinted by color.
  void drawTexture(Vec2 min, Vec2 size, std::shared_ptr<const TextureSource> texture);
  void drawTexture(Vec2 min, Vec2 size, const Sprite* sprite);
  // The whole logical screen.
  void drawFullScreen(std::shared_ptr<const TextureSource> texture);

 private:
  friend class OverlayLayer;
  struct Paint {
    int depth;
    Color color;
    Vec2 min, size;
    std::shared_ptr<const TextureSource> texture;
  };
  std::vector<Paint> paints_;
};

class OverlayLayer : public WorldService {
 public:
  using Pass = std::function<void(OverlayPainter&)>;
  explicit OverlayLayer(World&) {}

  // The pass runs while `owner` is active and enabled; it is dropped when the owner is gone.
  void addPass(Component& owner, Pass pass);
  void removePasses(const Component& owner);
  // Runs every pass now (the frame does this once, at its end).
  void runPasses();
  // What the last run painted, back to front, in canvas pixels.
  const DrawList& lastPaint() const { return paint_; }

  void onFrame(World& world, FramePhase phase, float dt) override;

 private:
  struct Entry {
    std::weak_ptr<Component> owner;
    Pass pass;
  };
  std::vector<Entry> passes_;
  DrawList paint_;
};

}  // namespace mh
