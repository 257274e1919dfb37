#pragma once
// Base of everything that draws in the world (sprites, sprite meshes, lines, particles): where it
// sorts and what it covers.
#include <string>

#include "platform/core/Bounds.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;
class DrawList;
struct DrawSortKey;

class Renderer : public Component {
 public:
  static constexpr const char* kTypeName = "Renderer";
  static void describe(Fields<Renderer>& f);

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void setSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingLayerRank() const;
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  // The tint; renderers without one report white.
  virtual Color color() const { return Color{}; }
  virtual void setColor(Color) {}
  // World-space box of what it draws; empty (zero size at the position) when it draws nothing.
  virtual Bounds bounds() const;
  // The renderer's own type name for the state dump ("SpriteRenderer").
  virtual const char* rendererType() const { return kTypeName; }
  // Appends what it draws this frame, in world units, keyed by drawKey(). Called only for
  // renderers that are active and enabled.
  virtual void collectDraw(DrawList& /*list*/) const {}
  // Sorting layer, order, world z and the object's creation order.
  DrawSortKey drawKey() const;

 protected:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
};

}  // namespace mh
