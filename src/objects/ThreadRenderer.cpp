/*
 * Copies the world positions of a list of points into a line renderer on each late update. start()
 * takes the number of points once and sizes the line to match, so points added to the list later
 * are not drawn.
 */
#include "objects/ThreadRenderer.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void ThreadRenderer::describe(Fields<ThreadRenderer>& f) {
  f.field("arrayOfThreadPoints", &ThreadRenderer::arrayOfThreadPoints);
  f.state("myThreadRenderer", &ThreadRenderer::myThreadRenderer);
  f.state("length", &ThreadRenderer::length);
}

void ThreadRenderer::start() {
  auto* line = getComponent<LineRenderer>();
  if (!line) return;
  myThreadRenderer = line->ref<LineRenderer>();
  length = static_cast<int>(arrayOfThreadPoints.size());
  line->positions.assign(static_cast<size_t>(length), Vec3(0));
  // Replaces the zero vectors at once, without waiting for the first regular late update.
  lateUpdate();
}

void ThreadRenderer::lateUpdate() {
  LineRenderer* line = myThreadRenderer.get();
  if (!line) return;
  // An unset point is skipped and its vertex keeps the last position it was given.
  for (int i = 0; i < length && i < line->positionCount(); ++i)
    if (const Transform* point = arrayOfThreadPoints[static_cast<size_t>(i)].get()) line->setPosition(i, point->position());
}

}  // namespace mh
