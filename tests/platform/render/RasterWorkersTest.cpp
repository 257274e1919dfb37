// The workers that make art off the frame thread: every job's result comes back once under its
// ticket, a cancelled one never does, and taking every result waits for the queue to empty.
#include "platform/render/RasterWorkers.h"

#include <gtest/gtest.h>

#include <set>

namespace mh {
namespace {

RasterResult picture(int width) {
  RasterResult r;
  r.pixels.width = width;
  r.pixels.height = 1;
  r.pixels.rgba.assign(static_cast<std::size_t>(width) * 4, 255);
  r.opaque = true;
  return r;
}

TEST(RasterWorkers, EveryResultComesBackOnceUnderItsTicketAndCancelledOnesNever) {
  RasterWorkers workers;
  std::set<std::uint64_t> tickets;
  for (int i = 1; i <= 200; ++i) tickets.insert(workers.submit([i] { return picture(i); }));
  EXPECT_EQ(tickets.size(), 200u);
  const std::uint64_t dropped = workers.submit([] { return picture(999); });
  workers.cancel(dropped);
  std::set<std::uint64_t> seen;
  auto takeIn = [&](std::vector<RasterWorkers::Done> done) {
    for (RasterWorkers::Done& d : done) {
      EXPECT_TRUE(seen.insert(d.ticket).second) << "twice: " << d.ticket;
      EXPECT_NE(d.ticket, dropped);
      EXPECT_EQ(d.result.pixels.rgba.size(), static_cast<std::size_t>(d.result.pixels.width) * 4);
    }
  };
  takeIn(workers.takeFinished());  // whatever is done by now, without waiting
  takeIn(workers.takeAll());
  EXPECT_EQ(seen, tickets);
  EXPECT_EQ(workers.pending(), 0u);
  EXPECT_TRUE(workers.takeAll().empty());
}

TEST(RasterWorkers, GoingAwayWithJobsQueuedDropsThemAndWaitsForTheRunningOnes) {
  auto workers = std::make_unique<RasterWorkers>();
  for (int i = 0; i < 50; ++i) workers->submit([] { return picture(2000); });
  workers.reset();  // must neither hang nor leave a thread writing into freed memory
  SUCCEED();
}

}  // namespace
}  // namespace mh
