#pragma once
// Plays the game in its window until it stops. A desktop loops right here; a browser page lets
// its animation frames call WindowedDriver::step and returns at once, which is why the world and
// the window are handed over: they live on after main has returned.
#include <functional>
#include <memory>

namespace mh {
class Window;
class World;
}  // namespace mh

namespace mh::app {

// `start` loads the first scene once the game's kept files can be read (at once on a desktop; in
// a browser after its store has been read back); it returning false ends the game with code 1.
// Returns the exit code (in a browser, 0 at once).
int playInWindow(std::unique_ptr<World> world, std::unique_ptr<Window> window, std::function<bool(World&)> start);

}  // namespace mh::app
