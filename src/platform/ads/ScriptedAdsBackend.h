#pragma once
// The ads SDK of tests and headless runs (`--ads fill|fail|slow`): every load fills, fails, or
// fills only after a long wait, on the frame clock, so a run repeats exactly and every outcome
// can be produced on purpose. Its events still come from its own SDK thread, but each frame
// waits for them before they are handed over. It serves the same house ads as the offline SDK.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/HouseAdsBackend.h"

namespace mh {

class ScriptedAdsBackend : public HouseAdsBackend {
 public:
  enum class Mode { Fill, Fail, Slow };
  static constexpr float kInitializeSeconds = 0.25f;
  static constexpr float kLoadSeconds = 0.5f;       // fill and fail
  static constexpr float kSlowLoadSeconds = 10.0f;  // slow
  static constexpr const char* kNoFillMessage = "No fill";

  explicit ScriptedAdsBackend(Mode mode = Mode::Fill);
  // "fill", "fail" or "slow".
  static std::optional<Mode> modeNamed(std::string_view name);

  // Loads asked for from now on follow the new mode.
  void setMode(Mode mode) { mode_ = mode; }
  Mode mode() const { return mode_; }
  // Every show from now on fails with this message (nothing: shows work again).
  void setShowFailure(std::optional<std::string> message) { showFailure_ = std::move(message); }

  void initialize(std::uint64_t token) override;
  void onFrame(World& world, float dt) override;

 protected:
  void startLoad(AdId id, std::uint64_t loadNumber, const AdUnit& unit) override;
  std::optional<std::string> refuseShow(AdId id) override;

 private:
  struct Due {
    double time = 0;
    bool initialize = false;
    std::uint64_t number = 0;  // the initialize token, or the load's number
    AdId id = 0;
    bool filled = true;
  };

  Mode mode_;
  std::optional<std::string> showFailure_;
  double clock_ = 0;
  std::vector<Due> due_;
};

}  // namespace mh
