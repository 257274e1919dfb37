/*
 * Runs the game in an SDL window from start-up to shutdown. runWindowed opens the window and
 * renderer, then repeats one cycle: drain the events into the world's input, step the world, run
 * its draw services, present the frame and measure how long that took for the next step.
 * WindowSession holds what the cycle shares, the drawer, the collected frame and the finger acting
 * as pointer, and borrows the window and renderer. The session must therefore end before the
 * renderer, the renderer before the window, and both before SDL's video subsystem is shut down.
 */
#include "platform/backend/sdl/SdlWindowDriver.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/backend/sdl/SdlDrawListRenderer.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/FrameDraw.h"
#include "platform/scene/World.h"
#include "platform/scene/WorldService.h"
#include "platform/time/Clock.h"

namespace mh {

namespace {

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// Keys outside this list give nullopt, which handle drops before they reach the input.
std::optional<Key> keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_F11: return Key::F11;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return std::nullopt;
  }
}

class WindowSession {
 public:
  WindowSession(World& world, SDL_Window* window, SDL_Renderer* renderer)
      : world_(world), window_(window), renderer_(renderer), drawer_(renderer) {}

  bool handle(const SDL_Event& e);
  void drawFrame();
  WindowFrameInfo info(long frame) const;

 private:
  // Window coordinates (as events give them) to logical pixels through the letterbox.
  Vec2 toLogical(float windowX, float windowY) const;
  void toggleFullScreen();

  World& world_;
  // Borrowed from runWindowed, which destroys them after the session has ended.
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SdlDrawListRenderer drawer_;
  FrameDraw frame_;
  // The finger now acting as the pointer, empty while none is down.
  std::optional<SDL_FingerID> finger_;
};

// Events count in window units but the letterbox is laid out in output pixels, so the point is
// scaled first: in a window 800 wide with 1600 output pixels, x 100 becomes output pixel 200. A
// zero window size leaves the scale at 1 instead of dividing by zero.
Vec2 WindowSession::toLogical(float windowX, float windowY) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // High-density screens have more output pixels than window coordinates.
  const float kx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
  const float ky = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.0f;
  return outputToLogical(letterbox(ow, oh), {windowX * kx, windowY * ky});
}

void WindowSession::toggleFullScreen() {
  // The desktop full screen flag contains the plain full screen bit, so this test is true in
  // either mode.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Returns false when the window closes.
bool WindowSession::handle(const SDL_Event& e) {
  Input& input = world_.input();
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key counts as one press; the system's auto-repeat is dropped.
      if (e.key.repeat) break;
      const std::optional<Key> key = keyOf(e.key.keysym.sym);
      if (!key) break;
      // Toggles on the press alone, or the release would switch straight back. The world still
      // receives F11 as a key.
      if (*key == Key::F11 && e.type == SDL_KEYDOWN) toggleFullScreen();
      input.pushKey(*key, e.type == SDL_KEYDOWN);
      break;
    }
    // Mouse events that SDL makes up from touches are skipped: the finger events carry them.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        input.pushPointerDown(toLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        input.pushPointerUp(toLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        input.pushPointerMove(toLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down is the pointer until it lifts; other fingers are ignored.
      if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId;
      // When the pointer finger lifts, one already resting on the screen does not take over: its
      // moves stop here until a new touch begins.
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      // Finger positions run from 0 to 1 across the window, so 0.5 in a window 800 wide is window
      // x 400 before toLogical.
      const Vec2 p = toLogical(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
      if (e.type == SDL_FINGERDOWN) input.pushPointerDown(p, true, 0);
      else if (e.type == SDL_FINGERMOTION) input.pushPointerMove(p, true, 0);
      else {
        input.pushPointerUp(p, true, 0);
        finger_.reset();
      }
      break;
    }
    default: break;
  }
  return true;
}

// The output size is read anew each frame, so resizing and full screen take effect without
// handling a resize event.
void WindowSession::drawFrame() {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const ViewportRect v = letterbox(ow, oh);
  collectFrame(world_, frame_);
  drawer_.draw(frame_, SDL_Rect{v.x, v.y, v.width, v.height});
  SDL_RenderPresent(renderer_);
}

WindowFrameInfo WindowSession::info(long frame) const {
  WindowFrameInfo i;
  i.frame = frame;
  SDL_GetWindowSize(window_, &i.windowWidth, &i.windowHeight);
  SDL_GetRendererOutputSize(renderer_, &i.outputWidth, &i.outputHeight);
  i.viewport = letterbox(i.outputWidth, i.outputHeight);
  i.fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  return i;
}

// A window that fits the display's usable area.
void fitToDisplay(int& width, int& height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // The smaller ratio wins and keeps the shape; the 1 stops a window from growing. For 1360 by 768
  // on a usable 1280 by 720, the ratios are about 0.847 and 0.844, giving 1147 by 648.
  const float k = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(width),
                            0.9f * static_cast<float>(usable.h) / static_cast<float>(height)});
  width = static_cast<int>(static_cast<float>(width) * k);
  height = static_cast<int>(static_cast<float>(height) * k);
}

}  // namespace

int runWindowed(World& world, const WindowOptions& options) {
  // Touches arrive as finger events; SDL's mouse copies of them are told apart by SDL_TOUCH_MOUSEID.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Makes Android deliver the back button as a key event, which keyOf turns into Escape.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::error(std::string("cannot start SDL video: ") + SDL_GetError());
    return 1;
  }
  // The lower limits also keep fitToDisplay from dividing by zero.
  int width = std::max(options.width, 64), height = std::max(options.height, 36);
  fitToDisplay(width, height);
  std::unique_ptr<SDL_Window, WindowDeleter> window(
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    Log::error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    Log::error(std::string("cannot make a renderer: ") + SDL_GetError());
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  SDL_RendererInfo rendererInfo;
  // Asking for vsync does not guarantee it, so the renderer's own flags decide whether the loop
  // must wait by itself.
  const bool vsync = SDL_GetRendererInfo(renderer.get(), &rendererInfo) == 0 &&
                     (rendererInfo.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  Log::info(std::string("window: renderer ") + rendererInfo.name + (vsync ? " with vsync" : " without vsync"));
  {
    // This inner scope ends the session, and the drawer using the renderer, before the renderer is
    // destroyed below.
    WindowSession session(world, window.get(), renderer.get());
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    float dt = 1.0f / 60.0f;
    bool running = true;
    // A quit asked for by the world is seen here, after its frame has been presented; closing the
    // window skips the frame instead.
    for (long frame = 0; running && !world.quitRequested(); ++frame) {
      SDL_Event e;
      while (SDL_PollEvent(&e))
        if (!session.handle(e)) running = false;
      if (!running) break;
      world.frame(dt);
      world.runServices(FramePhase::Draw, dt);
      session.drawFrame();
      if (options.afterFrame) options.afterFrame(session.info(frame));
      const Uint64 now = SDL_GetPerformanceCounter();
      double elapsed = static_cast<double>(now - last) / static_cast<double>(frequency);
      // Without vsync, keep to about 60 frames a second instead of spinning.
      if (!vsync && elapsed < 1.0 / 60.0) {
        // A frame done in 10 ms waits 6 ms, the fraction being cut off. The time is then measured
        // again, since a delay can overrun.
        SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - elapsed) * 1000.0));
        elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last) / static_cast<double>(frequency);
      }
      last = SDL_GetPerformanceCounter();
      // The cap keeps a long stall from reaching the world as one huge step.
      dt = static_cast<float>(std::min(elapsed, static_cast<double>(Clock::kMaxFrameTime)));
    }
  }
  // Done by hand because the smart pointers would otherwise let go only on return, after SDL video
  // had shut down.
  renderer.reset();
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return 0;
}

}  // namespace mh
