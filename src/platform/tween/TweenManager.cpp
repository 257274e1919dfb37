#include "platform/tween/TweenManager.h"

namespace mh {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;
void TweenManager::advance(float) {}

}  // namespace mh
