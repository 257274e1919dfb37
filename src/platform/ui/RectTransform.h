#pragma once
// Where a UI element sits on its canvas: anchors in its parent's rectangle, a pivot, a size and
// an offset, all in canvas pixels (the logical screen, y up). The object's own transform adds its local
// rotation and scale about the pivot, so tweens that scale a title work on UI too.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

struct UiRect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};
  Vec2 size() const { return max - min; }
};

class RectTransform : public Component {
 public:
  static constexpr const char* kTypeName = "RectTransform";
  static void describe(Fields<RectTransform>& f);

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  // The pivot's offset from the anchors' reference point.
  Vec2 anchoredPosition{0, 0};
  // Size beyond the anchors' span (the whole size when both anchors are equal).
  Vec2 sizeDelta{100, 100};

  // The element's rectangle around its pivot, in its own local pixels.
  UiRect rect() const;
  // Local pixels to canvas pixels.
  Mat4 localToCanvas() const;
  bool containsCanvasPoint(Vec2 canvasPoint) const;

  // The rectangle and matrix of whatever an element under `object` is laid out in: its parent's
  // RectTransform, or the whole canvas.
  static UiRect parentRect(const GameObject& object);
  static Mat4 parentToCanvas(const GameObject& object);
};

}  // namespace mh
