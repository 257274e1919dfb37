/*
 * Builds the sort key and the fallback box for world renderers; the layer rank and position are
 * read afresh on each call, so a changed name or transform shows in the next key.
 */
#include "platform/render/Renderer.h"

#include "platform/render/DrawList.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void Renderer::describe(Fields<Renderer>& f) {
  f.field("sortingLayerName", &Renderer::sortingLayerName_);
  f.field("sortingOrder", &Renderer::sortingOrder_);
}

int Renderer::sortingLayerRank() const { return SortingLayers::rankOf(sortingLayerName_); }

DrawSortKey Renderer::drawKey() const {
  return DrawSortKey{sortingLayerRank(), sortingOrder_, transform().position().z, gameObject().serial()};
}

Bounds Renderer::bounds() const { return Bounds{transform().position(), Vec3(0)}; }

}  // namespace mh
