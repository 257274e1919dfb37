/*
 * Finishes an office match by placing the key on its socket at once and then growing it there; the
 * key stays visible.
 */
#include "minigames/bedroom_office/OfficeMiniGameDrag.h"

#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

void OfficeMiniGameDrag::describe(Fields<OfficeMiniGameDrag>& f) {
  describeShared(f);
  f.state("pos", &OfficeMiniGameDrag::pos);
}

void OfficeMiniGameDrag::finishMatch(GameObject& piece, GameObject& target) {
  piece.transform().setLocalPosition(target.transform().localPosition());
  // Replaces the held order of 50, which would otherwise stay, as no release follows a match to
  // restore the old one.
  if (Renderer* key = piece.getComponent<Renderer>())
    if (const Renderer* socket = target.getComponent<Renderer>()) key->setSortingOrder(socket->sortingOrder());
  world().tweens().scale(piece.transform(), target.transform().localScale(), kGrowSeconds).setEase(Ease::OutBounce);
}

}  // namespace mh
