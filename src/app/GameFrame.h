#pragma once
// The one frame of the game that every driver runs: the window's events into input, the world's
// frame in the handbook's order, then the picture through the window. Headless, windowed (and a
// web page's animation-frame callback) differ only in the window they hand in and in how they
// pace the calls, so a frame never blocks and keeps no state between calls. While the window is
// still making a frame's art (a room coming in) the world waits unseen and the window goes on
// answering and showing its last whole frame.
namespace mh {
class Window;
class World;
}  // namespace mh

namespace mh::app {

// One frame of `dt` seconds; false once the game should stop (the window was closed, or the
// world asked to quit).
bool runGameFrame(World& world, Window& window, float dt);

}  // namespace mh::app
