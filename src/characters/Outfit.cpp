/*
 * Dresses the limbs when enabled and restores nothing when disabled, so a limb the next outfit
 * does not list keeps its last look.
 */
#include "characters/Outfit.h"

#include <algorithm>

#include "platform/render/Sprite.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SpriteMeshRenderer.h"

namespace mh {

void Outfit::describe(Fields<Outfit>& f) {
  f.field("arrayOfLimbs", &Outfit::arrayOfLimbs);
  f.field("arrayOfLooks", &Outfit::arrayOfLooks);
}

void Outfit::onEnable() {
  // Uneven lists are cut to the shorter: five limbs with three looks dress the first three.
  const size_t n = std::min(arrayOfLimbs.size(), arrayOfLooks.size());
  for (size_t i = 0; i < n; ++i)
    if (arrayOfLimbs[i] && arrayOfLooks[i]) arrayOfLimbs[i]->sprite = arrayOfLooks[i];
}

}  // namespace mh
