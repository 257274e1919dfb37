/*
 * Gathers a frame's three draw lists. They are cleared first, so a frame without a camera or an
 * overlay keeps nothing from the one before.
 */
#include "platform/window/FrameDraw.h"

#include "platform/core/ProjectSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/UiTree.h"

namespace mh {

void collectWorldDraw(const World& world, DrawList& out) {
  out.clear();
  for (const Renderer* r : world.liveComponents<Renderer>()) r->collectDraw(out);
  out.sort();
}

void collectFrame(World& world, FrameDraw& out) {
  out.world.clear();
  out.ui.clear();
  out.overlay.clear();
  const Camera* camera = world.mainCamera();
  out.clearColor = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  if (camera) {
    collectWorldDraw(world, out.world);
    const Vec3 eye = camera->transform().position();
    const LogicalScreen& screen = Project::screen();
    // Moves the eye to the middle of the screen. With height 1080, orthographicSize 5 and eye y 2,
    // the scale is 108 and the offset 540 - 216 = 324, so a point at y 2 lands at 216 + 324 = 540.
    const Vec2 scale(screen.width / (2.0f * camera->halfWidth()), screen.height / (2.0f * camera->orthographicSize));
    const Vec2 offset = Vec2(screen.width, screen.height) * 0.5f - Vec2(eye) * scale;
    out.world.mapPositions(scale, offset);
  }
  UiTree::collect(world, out.ui);
  if (const OverlayLayer* overlay = world.findService<OverlayLayer>()) out.overlay = overlay->lastPaint();
}

}  // namespace mh
