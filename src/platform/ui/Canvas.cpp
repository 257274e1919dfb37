/*
 * Exposes a canvas's sortingOrder as a named field.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/ComponentRegistry.h"

namespace mh {

void Canvas::describe(Fields<Canvas>& f) { f.field("sortingOrder", &Canvas::sortingOrder); }

}  // namespace mh
