/*
 * Adds the decoration and hint marker types to the global component registry in one call; a new
 * decoration needs both its include and its own add line here.
 */
#include "decorations/DecorationComponents.h"

#include "decorations/Birds.h"
#include "decorations/DoorAnim.h"
#include "decorations/DownArrowEffect.h"
#include "decorations/EggAnim.h"
#include "decorations/FrontAnim.h"
#include "decorations/LeftArrowEffect.h"
#include "decorations/ScaleBtnEffect.h"
#include "decorations/TyreAnim.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void registerDecorationComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<Birds>();
  r.add<FrontAnim>();
  r.add<EggAnim>();
  r.add<TyreAnim>();
  r.add<DoorAnim>();
  r.add<DownArrowEffect>();
  r.add<LeftArrowEffect>();
  r.add<ScaleBtnEffect>();
}

}  // namespace mh
