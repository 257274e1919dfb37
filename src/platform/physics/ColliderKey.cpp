/*
 * Counts from 1, so a sequence of 0 means not yet woken.
 */
#include "platform/physics/ColliderKey.h"

namespace mh {

unsigned long nextColliderSequence() {
  static unsigned long next = 0;
  return ++next;
}

}  // namespace mh
