/*
 * Collects what overlay passes paint and turns it into one sorted list of quads. At EndOfFrame,
 * runPasses() drops the passes of dead owners, runs those of active ones on a shared painter,
 * sorts the paints by depth and rebuilds paint_, which then stays unchanged until the next run.
 */
#include "platform/core/ProjectSettings.h"
#include "platform/ui/Overlay.h"

#include <algorithm>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace mh {

void OverlayPainter::drawTexture(Vec2 min, Vec2 size, std::shared_ptr<const TextureSource> texture) {
  // Depth and colour are copied at this moment, so a pass can change them between two draws.
  paints_.push_back({depth, color, min, size, std::move(texture)});
}

void OverlayPainter::drawTexture(Vec2 min, Vec2 size, const Sprite* sprite) {
  drawTexture(min, size, sprite ? sprite->texture() : nullptr);
}

void OverlayPainter::drawFullScreen(std::shared_ptr<const TextureSource> texture) {
  drawTexture({0, 0}, {Project::screen().width, Project::screen().height}, std::move(texture));
}

void OverlayLayer::addPass(Component& owner, Pass pass) {
  if (pass) passes_.push_back({owner.weak_from_this(), std::move(pass)});
}

void OverlayLayer::removePasses(const Component& owner) {
  std::erase_if(passes_, [&owner](const Entry& e) {
    const auto o = e.owner.lock();
    return !o || o.get() == &owner;
  });
}

void OverlayLayer::runPasses() {
  std::erase_if(passes_, [](const Entry& e) { return e.owner.expired(); });
  OverlayPainter painter;
  // By index: a pass may add another.
  for (size_t i = 0; i < passes_.size(); ++i) {
    // The locked pointer keeps the owner alive until its pass returns.
    const auto owner = passes_[i].owner.lock();
    if (!owner || !owner->isActiveAndEnabled()) continue;
    // Each pass starts from the default colour and depth 0, whatever the one before it set.
    painter.color = Color{};
    painter.depth = 0;
    // A copy, because a pass that calls addPass() may reallocate passes_ and destroy the stored
    // function while it runs.
    const Pass pass = passes_[i].pass;
    pass(painter);
  }
  // Higher depth first, so the lowest ends on top; equal depths keep the order they were painted.
  std::stable_sort(painter.paints_.begin(), painter.paints_.end(),
                   [](const OverlayPainter::Paint& a, const OverlayPainter::Paint& b) { return a.depth > b.depth; });
  paint_.clear();
  // The sequence is the only key field that differs between quads, so it carries the sorted order.
  unsigned long sequence = 0;
  for (const auto& p : painter.paints_) {
    const Vec2 lo = p.min, hi = p.min + p.size;
    const Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    // The corners start at the bottom left in y-up pixels, while v is 0 at the top, so the two
    // bottom corners take v = 1.
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    paint_.addQuad(DrawSortKey{0, 0, 0.0f, sequence++}, p.texture, corners, uvs, p.color);
  }
}

void OverlayLayer::onFrame(World&, FramePhase phase, float) {
  if (phase == FramePhase::EndOfFrame) runPasses();
}

}  // namespace mh
