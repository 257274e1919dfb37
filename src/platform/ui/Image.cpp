/*
 * Turns an image's rectangle, tint and fill settings into one SpriteQuad and hands it to
 * appendSprite() with the matrix to canvas pixels. Without a RectTransform, or at zero alpha, it
 * adds nothing.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteGeometry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace mh {

namespace {
// One sprite pixel is one canvas pixel at 100 pixels per unit.
constexpr float kReferencePixelsPerUnit = 100.0f;
}  // namespace

void Image::describe(Fields<Image>& f) {
  f.field("sprite", &Image::sprite);
  f.field("imageType", &Image::type);
  f.field("fillOrigin", &Image::fillOrigin);
  f.field("fillAmount", &Image::fillAmount_);
}

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::collectUi(DrawList& list, const DrawSortKey& key) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Color c = drawColor();
  if (c.a <= 0.0f) return;
  const UiRect r = rt->rect();
  SpriteQuad quad;
  quad.min = r.min;
  quad.max = r.max;
  quad.color = c;
  quad.sliced = type == ImageType::Sliced;
  // A sprite of 200 pixels per unit gives 0.5 and one of 100 gives 1; with no sprite the scale is
  // 1.
  quad.unitsPerPixel = sprite ? kReferencePixelsPerUnit / sprite->pixelsPerUnit() : 1.0f;
  if (type == ImageType::Filled) {
    // Clamped again because describe() binds fillAmount_ directly, past setFillAmount(): a field
    // value of 1.5 fills as 1.
    quad.fillAmount = std::clamp(fillAmount_, 0.0f, 1.0f);
    quad.fillFromRight = fillOrigin == FillOrigin::Right;
  }
  appendSprite(list, key, sprite.get(), rt->localToCanvas(), quad);
}

}  // namespace mh
