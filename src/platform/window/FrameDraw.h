#pragma once
// Everything one frame draws, in canvas pixels (the logical screen, y up), in the handbook's order: the
// world through the main camera, then the UI, then the overlay's last paint. Windowed and
// headless drawing both start from this.
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace mh {

class World;

struct FrameDraw {
  // The camera's background; black without a camera.
  Color clearColor{0, 0, 0, 1};
  DrawList world;
  DrawList ui;
  DrawList overlay;
};

// Collects every active renderer, sorts them and maps them through the main camera (no camera:
// no world), then the canvases and the overlay.
void collectFrame(World& world, FrameDraw& out);
// The world part alone, in world units, sorted.
void collectWorldDraw(const World& world, DrawList& out);

}  // namespace mh
