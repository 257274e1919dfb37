#include "platform/ads/ScriptedAdsBackend.h"

#include <algorithm>

namespace mh {

ScriptedAdsBackend::ScriptedAdsBackend(Mode mode) : mode_(mode) {}

std::optional<ScriptedAdsBackend::Mode> ScriptedAdsBackend::modeNamed(std::string_view name) {
  if (name == "fill") return Mode::Fill;
  if (name == "fail") return Mode::Fail;
  if (name == "slow") return Mode::Slow;
  return std::nullopt;
}

void ScriptedAdsBackend::initialize(std::uint64_t token) {
  countInitializeCall();
  due_.push_back({clock_ + kInitializeSeconds, true, token, 0, true});
}

void ScriptedAdsBackend::startLoad(AdId id, std::uint64_t loadNumber, const AdUnit&) {
  const float wait = mode_ == Mode::Slow ? kSlowLoadSeconds : kLoadSeconds;
  due_.push_back({clock_ + wait, false, loadNumber, id, mode_ != Mode::Fail});
}

std::optional<std::string> ScriptedAdsBackend::refuseShow(AdId) { return showFailure_; }

void ScriptedAdsBackend::onFrame(World& world, float dt) {
  clock_ += dt;
  HouseAdsBackend::onFrame(world, dt);
  // Stable, so answers due in the same frame come in the order they were asked.
  std::stable_sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
  const auto firstLater = std::find_if(due_.begin(), due_.end(), [this](const Due& d) { return d.time > clock_ + 1e-9; });
  for (auto it = due_.begin(); it != firstLater; ++it) {
    if (it->initialize)
      finishInitializeLater(it->number, {});
    else
      finishLoadLater(it->id, it->number, it->filled, it->filled ? std::string() : kNoFillMessage, {});
  }
  due_.erase(due_.begin(), firstLater);
  // Everything due this frame has been raised on the SDK thread before the frame hands events over.
  waitForEvents();
}

}  // namespace mh
