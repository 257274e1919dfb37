#pragma once
// A flock that crosses the sky from right to left, rests out of sight for a moment of one to
// three seconds (a new length every time, so the sky never ticks like a clock), and comes again.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class Birds : public Component {
 public:
  static constexpr const char* kTypeName = "Birds";
  static void describe(Fields<Birds>& f);

  // Where a flight starts and ends (world x), how long it takes, and the rest between flights.
  static constexpr float kStartX = 9.0f;
  static constexpr float kEndX = -8.54f;
  static constexpr float kFlightSeconds = 3.0f;
  static constexpr float kShortestRest = 1.0f;
  static constexpr float kLongestRest = 3.0f;

  void start() override;

  // One flight: back to the right edge and across.
  void AgainBirdSet();

 private:
  void rest();
};

}  // namespace mh
