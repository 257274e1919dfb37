/*
 * Gives UI elements their field names, their final colour and the rectangle they draw in.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace mh {

void Graphic::describe(Fields<Graphic>& f) {
  f.field("color", &Graphic::color);
  f.field("raycastTarget", &Graphic::raycastTarget);
}

Color Graphic::drawColor() const {
  const Button* button = getComponent<Button>();
  if (!button) return color;
  // Multiplied per channel, alpha included: red 0.5 under a pressed tint of 0.78 draws as 0.39.
  const Color t = button->tint();
  return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

const RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

}  // namespace mh
