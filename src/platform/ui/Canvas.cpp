#include "platform/ui/Canvas.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/ui/UiEventSystem.h"

namespace mh {

void Canvas::describe(Fields<Canvas>& f) { f.field("sortingOrder", &Canvas::sortingOrder); }

void Canvas::awake() { world().service<UiEventSystem>(); }

}  // namespace mh
