#include "platform/render/Renderer.h"

#include "platform/render/SortingLayers.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void Renderer::describe(Fields<Renderer>& f) {
  f.field("sortingLayerName", &Renderer::sortingLayerName_);
  f.field("sortingOrder", &Renderer::sortingOrder_);
}

int Renderer::sortingLayerRank() const { return SortingLayers::rankOf(sortingLayerName_); }

Bounds Renderer::bounds() const { return Bounds{transform().position(), Vec3(0)}; }

}  // namespace mh
