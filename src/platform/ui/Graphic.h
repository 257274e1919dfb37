#pragma once
// Base of the UI elements that draw (image, text): a colour, and whether the pointer hits it.
// It draws in the rectangle of the RectTransform on its object; without one it draws nothing.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;
class DrawList;
class RectTransform;
struct DrawSortKey;

class Graphic : public Component {
 public:
  static constexpr const char* kTypeName = "Graphic";
  static void describe(Fields<Graphic>& f);

  Color color{};
  // Takes part in UI hit tests (a press on it never reaches the world).
  bool raycastTarget = true;

  // Appends its triangles in canvas pixels.
  virtual void collectUi(DrawList& /*list*/, const DrawSortKey& /*key*/) const {}
  // The colour it draws with: its own, tinted by a button on the same object.
  Color drawColor() const;
  const RectTransform* rectTransform() const;
};

}  // namespace mh
