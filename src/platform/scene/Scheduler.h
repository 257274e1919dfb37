#pragma once
// Runs the timed routines and delayed calls of every component, on the frame thread, in the
// frame step after update.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/Routine.h"

namespace mh {

class Component;
class Clock;

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  // Runs the routine up to its first wait, then keeps it until it ends or its owner stops it.
  void start(Component& owner, Routine routine);
  void stopRoutines(const Component& owner);
  int routineCount() const;

  void invoke(Component& owner, std::string method, float seconds);
  void cancelInvoke(const Component& owner, std::string_view method);  // empty: all of owner's
  bool isInvoking(const Component& owner, std::string_view method) const;

  // Frame step: resume routines whose wait is over, then run the delayed calls that are due.
  void runDue();

 private:
  struct RoutineEntry {
    std::weak_ptr<Component> owner;
    const Component* ownerKey;
    Routine routine;
    bool cancelled = false;
  };
  struct DelayedCall {
    std::weak_ptr<Component> owner;
    const Component* ownerKey;
    std::string method;
    double dueTime;
    bool cancelled = false;
  };
  bool isDue(const Routine& r) const;
  void resumeDueRoutines();
  void runDueCalls();

  const Clock& clock_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::unique_ptr<DelayedCall>> calls_;
};

}  // namespace mh
