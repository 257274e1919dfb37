// One frame of the game against a window whose art is still being made: the world waits unseen
// (no time passes, no frame is counted as shown) while the window goes on answering and showing
// its last whole frame, and carries on once the art is in.
#include "app/GameFrame.h"

#include <gtest/gtest.h>

#include "app/WindowedDriver.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"
#include "platform/window/HeadlessWindow.h"

namespace mh {
namespace {

// A window whose next `waits` presents find the frame's art not ready yet.
class SlowArtWindow final : public Window {
 public:
  explicit SlowArtWindow(int waits) : waits_(waits) {}
  bool pumpEvents(Input&) override {
    ++pumps;
    return true;
  }
  void present(World&) override {
    ++presents;
    waiting_ = waits_-- > 0;
  }
  WindowState state() const override { return HeadlessWindow().state(); }
  bool waitsForRefresh() const override { return true; }
  bool waitingForArt() const override { return waiting_; }
  int pumps = 0, presents = 0;

 private:
  int waits_;
  bool waiting_ = false;
};

TEST(GameFrame, TheWorldWaitsUnseenWhileTheWindowWaitsForArt) {
  World world;
  SlowArtWindow window(3);
  app::WindowedDriver driver(world, window);
  long shown = 0;
  driver.afterFrame = [&shown](long frame, const WindowState&) { EXPECT_EQ(frame, shown++); };
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(driver.step());
  // The first step ran a frame whose art was not ready; three presents waited (the world with
  // them), the third found the art and showed that frame; then two ordinary frames.
  EXPECT_EQ(world.clock().frameCount(), 3);
  EXPECT_EQ(window.pumps, 6) << "events are taken every step, waiting or not";
  EXPECT_EQ(window.presents, 6);
  EXPECT_EQ(shown, 3);
}

}  // namespace
}  // namespace mh
