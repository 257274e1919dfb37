/*
 * Moves the points by Verlet integration: speed is not stored but read from the gap between a
 * point's present and previous place. The first late update that finds a usable thread lays the
 * points out and settles them. Later ones spend the frame's time in fixed steps, each moving the
 * inner points and then pulling the segments back to length, and the result is written to the
 * transforms last.
 */
#include "objects/HangingThread.h"

#include <algorithm>
#include <cmath>

#include "objects/ThreadRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"

namespace mh {

namespace {
// A string needs a middle to hang.
constexpr size_t kFewestPoints = 3;
// Long enough for a freshly hung string to stop swinging before anyone sees it.
constexpr float kSettleTime = 2.0f;
// A frame longer than this (a stall) is not caught up step by step.
constexpr float kMostOwedTime = 0.25f;
// Frames of 1/60 s are two steps of 1/120 s although the float sums are not exact.
constexpr float kStepTolerance = 1e-6f;
}  // namespace

void HangingThread::describe(Fields<HangingThread>& f) {
  f.field("slack", &HangingThread::slack);
  f.field("minimumLength", &HangingThread::minimumLength);
  f.field("gravity", &HangingThread::gravity);
  f.field("keptSpeedPerSecond", &HangingThread::keptSpeedPerSecond);
  f.field("iterations", &HangingThread::iterations);
  f.state("segmentLength", &HangingThread::segmentLength);
}

// Until hang() succeeds it is tried again on each late update.
void HangingThread::lateUpdate() {
  if (!hanging_)
    hang();
  else
    advance(world().clock().deltaTime());
}

// Pointers are fetched afresh for each use; on failure the list may be half filled, so callers
// must stop.
bool HangingThread::gatherPoints() {
  const auto* thread = getComponent<ThreadRenderer>();
  if (!thread || thread->arrayOfThreadPoints.size() < kFewestPoints) return false;
  points_.clear();
  for (const Ref<Transform>& p : thread->arrayOfThreadPoints) {
    if (!p) return false;
    points_.push_back(p.get());
  }
  return true;
}

void HangingThread::hang() {
  if (!gatherPoints()) return;
  const size_t n = points_.size();
  const Vec2 first(points_.front()->position()), last(points_.back()->position());
  now_.resize(n);
  for (size_t i = 0; i < n; ++i) now_[i] = first + (last - first) * (static_cast<float>(i) / static_cast<float>(n - 1));
  // Equal present and previous places mean the string starts without speed.
  before_ = now_;
  const float length = std::max(glm::distance(first, last) * slack, minimumLength);
  // Ends 2 units apart with slack 1.15 and 5 points give a length of 2.3 and segments of 0.575.
  segmentLength = length / static_cast<float>(n - 1);
  hanging_ = true;
  owedTime_ = 0;
  advance(kSettleTime);
}

void HangingThread::advance(float seconds) {
  if (!hanging_ || !gatherPoints() || points_.size() != now_.size()) return;
  owedTime_ = std::min(owedTime_ + seconds, std::max(kMostOwedTime, seconds));
  while (owedTime_ >= kStep - kStepTolerance) {
    step();
    // Time short of a whole step stays owed to the next call; the tolerance must not turn it
    // negative.
    owedTime_ = std::max(owedTime_ - kStep, 0.0f);
  }
  writeBack();
}

void HangingThread::step() {
  const size_t n = now_.size();
  // The ends go wherever their owners put them.
  now_.front() = before_.front() = Vec2(points_.front()->position());
  now_.back() = before_.back() = Vec2(points_.back()->position());
  // A share of 0.2 per second becomes about 0.987 per step, since 120 such factors multiply back
  // to 0.2.
  const float kept = std::pow(std::clamp(keptSpeedPerSecond, 0.0f, 1.0f), kStep);
  const Vec2 fall(0.0f, -gravity * kStep * kStep);
  for (size_t i = 1; i + 1 < n; ++i) {
    const Vec2 moved = (now_[i] - before_[i]) * kept;
    before_[i] = now_[i];
    now_[i] += moved + fall;
  }
  for (int pass = 0; pass < iterations; ++pass) holdLength();
}

void HangingThread::holdLength() {
  const size_t last = now_.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    Vec2& a = now_[i];
    Vec2& b = now_[i + 1];
    const Vec2 d = b - a;
    const float len = glm::length(d);
    // Points that coincide give no direction and would divide by zero.
    if (len < 1e-6f) continue;
    // A segment 0.6 long that should be 0.5 gives a correction of 0.1 along it.
    const Vec2 correction = d * ((len - segmentLength) / len);
    // An end is fixed, so its free neighbour takes the whole correction; inner pairs share it
    // equally.
    if (i == 0) {
      b -= correction;
    } else if (i + 1 == last) {
      a += correction;
    } else {
      a += correction * 0.5f;
      b -= correction * 0.5f;
    }
  }
}

void HangingThread::writeBack() {
  for (size_t i = 1; i + 1 < points_.size(); ++i) {
    const float z = points_[i]->position().z;
    points_[i]->setPosition({now_[i].x, now_[i].y, z});
  }
}

}  // namespace mh
