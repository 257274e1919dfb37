/*
 * Turns trigger contact into wiping: onTriggerStay3D compares the cleaner's position with the
 * remembered one to decide whether this step counts, wipe() lowers the opacity, and finish()
 * strips the spot once nothing is left.
 */
#include "minigames/laundry/CleaningDust.h"

#include <algorithm>

#include "platform/physics/BoxCollider3D.h"
#include "platform/physics/Rigidbody3D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {
namespace {

// Below this the spot counts as clear: twenty wipes of a twentieth must reach it exactly,
// whatever rounding the sums of floats leave behind.
constexpr float kClear = 0.001f;

}  // namespace

void CleaningDust::describe(Fields<CleaningDust>& f) {
  f.field("Cleaner", &CleaningDust::Cleaner);
  f.state("myPos", &CleaningDust::myPos);
  f.state("flag1", &CleaningDust::flag1);
  f.state("flag2", &CleaningDust::flag2);
  f.state("flagb", &CleaningDust::flagb);
}

void CleaningDust::onTriggerStay3D(Collider3D& other) {
  if (!Cleaner) return;
  const Vec3 cleanerAt = Cleaner->transform().position();
  if (flag1 == 0) {
    myPos = cleanerAt;
    flag1 = 1;
  }
  // A move clears both flags, so this step wipes and the next only stores the new position: under
  // steady rubbing every second step wipes.
  if (myPos != cleanerAt) {
    flag1 = 0;
    flag2 = 0;
  }
  if (flag2 == 1) return;
  if (gameObject().compareTag(kSpotTag) && other.gameObject().name() == kCleanerName) wipe();
  flag2 = 1;
}

void CleaningDust::wipe() {
  auto* sprite = getComponent<SpriteRenderer>();
  if (!sprite) return;
  Color c = sprite->color();
  // Clearing and finishing are separate wipes: from opacity 1, twenty wipes of 0.05 reach 0, and
  // the twenty-first calls finish().
  if (c.a > 0.0f) {
    const float a = std::max(0.0f, c.a - kWipe);
    sprite->setColor({1, 1, 1, a < kClear ? 0.0f : a});
  } else {
    finish();
  }
}

void CleaningDust::finish() {
  World& w = world();
  if (auto* box = getComponent<BoxCollider3D>()) w.destroy(*box);
  if (auto* body = getComponent<Rigidbody3D>()) w.destroy(*body);
  w.destroy(*this);
}

}  // namespace mh
