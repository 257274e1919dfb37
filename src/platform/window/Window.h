#pragma once
// The game's window as the drivers see it: where the player's events come from and where each
// frame is shown. Declared here, implemented by a backend (SDL on desktop, phones and the web
// page's canvas; HeadlessWindow where there is none), so the drivers never name SDL.
#include <memory>
#include <string>

#include "platform/render/Letterbox.h"
#include "platform/render/TextureCacheStats.h"
#include "platform/window/PresentCost.h"

namespace mh {

class Input;
class World;

// How the window is right now; tools and tests watch it.
struct WindowState {
  int windowWidth = 0, windowHeight = 0;  // window coordinates, as events give them
  int outputWidth = 0, outputHeight = 0;  // drawable pixels (more on high-density screens)
  ViewportRect viewport;                  // the letterboxed game inside the output
  bool fullScreen = false;
};

struct WindowRequest {
  std::string title;
  // Wished size in window coordinates; shrunk to fit the display.
  int width = 0, height = 0;
};

class Window {
 public:
  virtual ~Window() = default;

  // Hands every pending event to input (the pointer in logical pixels through the letterbox;
  // Escape and the back key as Key::Escape; F11 also toggles full screen). False once the player
  // has closed the window.
  virtual bool pumpEvents(Input& input) = 0;
  // Draws the world's current frame (world, UI, overlay) into the viewport and shows it. The
  // window appears with its first frame, so nobody sees it empty. A frame whose art is still
  // being made is not shown: the last whole one is shown again (see waitingForArt()).
  virtual void present(World& world) = 0;
  // True while the frame last handed to present() waits for its art. The world then waits too
  // (its next frame would be unseen), while the window goes on answering and showing the last
  // whole frame; present() takes the waiting frame up again each time it is called.
  virtual bool waitingForArt() const { return false; }
  // The sizes and full-screen state now.
  virtual WindowState state() const = 0;
  // True when present() waits for the display's refresh; else the driver keeps its own pace.
  virtual bool waitsForRefresh() const = 0;
  // Asks for a new size in window coordinates (tools and benchmarks; players drag the border).
  virtual void resize(int /*width*/, int /*height*/) {}
  // The textures the window's drawing holds now, and what its last frame cost in switches.
  virtual TextureCacheStats textureStats() const { return {}; }
  // Where the last present() spent its time (benchmarks tell the game's work from the driver's).
  virtual PresentCost lastPresentCost() const { return {}; }
};

// Opens the window on the platform's display; nothing, with `error` saying why in one line,
// when there is no display to open it on (never an invisible stand-in).
std::unique_ptr<Window> openWindow(const WindowRequest& request, std::string& error);

}  // namespace mh
