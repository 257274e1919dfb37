#pragma once
// The windowed game: a resizable SDL window that letterboxes the 85:48 viewport, mouse and first
// touch as the pointer, Escape and the Android back key as the back key, F11 for full screen,
// real frame time (clamped to 0.1 s), vsync. Runs until the window closes or the world asks to
// quit. The scene must be loaded before; sound is set up by the caller.
#include <functional>
#include <string>

#include "platform/render/Letterbox.h"

namespace mh {

class World;

struct WindowFrameInfo {
  long frame = 0;
  int windowWidth = 0, windowHeight = 0;
  int outputWidth = 0, outputHeight = 0;
  ViewportRect viewport;
  bool fullScreen = false;
};

struct WindowOptions {
  std::string title = "Meadow House";
  int width = 1360;
  int height = 768;
  // Called after every presented frame (tools and tests watch the window through it).
  std::function<void(const WindowFrameInfo&)> afterFrame;
};

// Returns the process exit code: 0 after a normal close, 1 when no window could be made.
int runWindowed(World& world, const WindowOptions& options);

}  // namespace mh
