/*
 * Checks how pushed pointer, touch and key events become the state a game reads frame by frame.
 * The tests push events and then call sample(), which stands for one frame; the queries answer for
 * the latest sample. Events that would hide one another, such as a press and its release, are
 * spread over successive samples. Each test makes its own Input, so no held button or waiting
 * event carries over.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace mh {
namespace {

TEST(Input, AMousePressIsAlsoTheFirstTouchWithItsPhases) {
  Input in;
  in.pushPointerDown({100, 200});
  in.sample();
  EXPECT_TRUE(in.mouseButtonDown());
  EXPECT_TRUE(in.mouseButton());
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.axis("Fire1"), 1.0f);

  // A sample without new events still changes the state: the press is no longer new, and the touch
  // goes from Began to Stationary.
  in.sample();
  EXPECT_FALSE(in.mouseButtonDown());
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);

  in.pushPointerMove({110, 200});
  in.sample();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.mousePosition(), Vec3(110, 200, 0));

  // A released touch stays listed for one sample as Ended, so its end can be seen, and is gone at
  // the next.
  in.pushPointerUp({110, 200});
  in.sample();
  EXPECT_TRUE(in.mouseButtonUp());
  EXPECT_FALSE(in.mouseButton());
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.axis("Fire1"), 0.0f);
  in.sample();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, APressAndReleaseInOneFrameAreSpreadOverTwo) {
  Input in;
  in.pushPointerDown({5, 5});
  in.pushPointerUp({5, 5});
  in.sample();
  EXPECT_TRUE(in.mouseButtonDown());
  EXPECT_FALSE(in.mouseButtonUp());
  in.sample();
  EXPECT_TRUE(in.mouseButtonUp());
}

TEST(Input, MovesArrivingWithAPressWaitSoThePressIsSeenWhereItHappened) {
  struct Case {
    const char* name;
    bool fromTouch;
  };
  for (const Case& c : {Case{"mouse", false}, Case{"touch", true}}) {
    SCOPED_TRACE(c.name);
    Input in;
    in.pushPointerDown({100, 200}, c.fromTouch, 3);
    in.pushPointerMove({300, 250}, c.fromTouch, 3);
    in.pushPointerMove({500, 300}, c.fromTouch, 3);
    in.sample();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.touch(0).position, Vec2(100, 200));
    EXPECT_EQ(in.mousePosition(), Vec3(100, 200, 0));
    EXPECT_TRUE(in.mouseButtonDown());

    // The waiting moves are taken together: the touch goes straight to the last position, and
    // (300, 250) is not seen.
    in.sample();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0).position, Vec2(500, 300));
    EXPECT_EQ(in.mousePosition(), Vec3(500, 300, 0));
  }
}

TEST(Input, OnlyTheFirstFingerDrivesTheButtonAndACancelRaisesNoRelease) {
  Input in;
  in.pushPointerDown({10, 10}, true, 7);
  in.sample();
  // The second finger gets an entry of its own, but the mouse stays at the first finger's (10,
  // 10).
  in.pushPointerDown({500, 500}, true, 8);
  in.pushPointerMove({600, 600}, true, 8);
  in.sample();
  EXPECT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touch(0).fingerId, 7);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(in.mousePosition(), Vec3(10, 10, 0));
  // A cancel lets the button go without mouseButtonUp(), so code that acts on a release does not
  // take it for a finished tap.
  in.pushTouchCancel(7);
  in.sample();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Cancelled);
  EXPECT_FALSE(in.mouseButtonUp());
  EXPECT_FALSE(in.mouseButton());
}

TEST(Input, KeysAndTheUiQuery) {
  Input in;
  in.pushKey(Key::Escape, true);
  in.sample();
  EXPECT_TRUE(in.keyDown(Key::Escape));
  in.sample();
  EXPECT_FALSE(in.keyDown(Key::Escape));
  EXPECT_TRUE(in.key(Key::Escape));
  // A tap quicker than a frame: held in the frame of its press, let go in the next.
  in.pushKey(Key::Escape, false);
  // This sample takes in the release, so that the key is up before the quick tap begins.
  in.sample();
  in.pushKey(Key::Escape, true);
  in.pushKey(Key::Escape, false);
  in.sample();
  EXPECT_TRUE(in.keyDown(Key::Escape));
  EXPECT_TRUE(in.key(Key::Escape));
  EXPECT_FALSE(in.keyUp(Key::Escape));
  in.sample();
  EXPECT_FALSE(in.key(Key::Escape));
  EXPECT_TRUE(in.keyUp(Key::Escape));
  EXPECT_FALSE(in.isPointerOverUi());
  // The first query answers isPointerOverUi() and the second hasSelectedUi(). Until they are set,
  // the pointer counts as not over the UI.
  in.setUiQueries([] { return true; }, [] { return false; });
  EXPECT_TRUE(in.isPointerOverUi());
  EXPECT_FALSE(in.hasSelectedUi());
}

}  // namespace
}  // namespace mh
