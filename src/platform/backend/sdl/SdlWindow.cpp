// The window through SDL: a resizable window that letterboxes the logical screen, mouse and first
// touch as the pointer, Escape and the Android back key as the back key, F11 for full screen,
// vsync where the renderer has it.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/backend/sdl/SdlDrawListRenderer.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/window/FrameDraw.h"
#include "platform/window/Window.h"

namespace mh {

namespace {

// Milliseconds since it was made or last asked.
class Stopwatch {
 public:
  double lap() {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
    return ms;
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

constexpr Uint32 kVideoSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;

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

// SDL drivers that draw nowhere a player could see.
bool isInvisible(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// Wayland's client library prints an error of its own when it has no runtime folder to find a
// compositor in; without one it cannot connect anyway.
bool waylandReachable() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* display = std::getenv("WAYLAND_DISPLAY");
  return (runtime && *runtime) || (display && *display == '/');
}

// SDL falls back on its offscreen driver when no display answers, and the game would then run
// unseen for ever. Unless SDL_VIDEODRIVER names a driver, only drivers that show something are
// tried; their names, comma separated, for the message when none answers.
std::string chooseVisibleDrivers() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return asked;
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view name = SDL_GetVideoDriver(i);
    if (isInvisible(name) || (name == "wayland" && !waylandReachable())) continue;
    if (!list.empty()) list += ",";
    list += name;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, list.c_str());
  return list;
}

// A window that fits the display's usable area.
void fitToDisplay(int& width, int& height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  const float k = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(width),
                            0.9f * static_cast<float>(usable.h) / static_cast<float>(height)});
  width = static_cast<int>(static_cast<float>(width) * k);
  height = static_cast<int>(static_cast<float>(height) * k);
}

class SdlWindow final : public Window {
 public:
  SdlWindow(WindowPtr window, RendererPtr renderer, bool vsync)
      : window_(std::move(window)), renderer_(std::move(renderer)), drawer_(renderer_.get()), vsync_(vsync) {}
  ~SdlWindow() override {
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(kVideoSubsystems);
  }

  bool pumpEvents(Input& input) override;
  void present(World& world) override;
  WindowState state() const override;
  bool waitsForRefresh() const override { return vsync_; }
  bool waitingForArt() const override { return waiting_; }
  void resize(int width, int height) override { SDL_SetWindowSize(window_.get(), width, height); }
  TextureCacheStats textureStats() const override { return drawer_.stats(); }
  PresentCost lastPresentCost() const override { return cost_; }

 private:
  // Returns false when the window closes.
  bool handle(const SDL_Event& e, Input& input);
  void handleFinger(const SDL_TouchFingerEvent& e, Input& input);
  // Window coordinates (as events give them) to logical pixels through the letterbox.
  Vec2 toLogical(float windowX, float windowY) const;
  void toggleFullScreen();

  WindowPtr window_;
  RendererPtr renderer_;
  SdlDrawListRenderer drawer_;
  // The last frame shown whole (its art kept while it is shown) and the one after it, which
  // waits while `waiting_` for its art to be made.
  FrameDraw shown_;
  FrameDraw next_;
  bool waiting_ = false;
  bool anyShown_ = false;
  PresentCost cost_;
  // The clock art unused for a while is let go by.
  const std::chrono::steady_clock::time_point opened_ = std::chrono::steady_clock::now();
  std::optional<SDL_FingerID> finger_;
  bool vsync_;
};

Vec2 SdlWindow::toLogical(float windowX, float windowY) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
  // High-density screens have more output pixels than window coordinates.
  const float kx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
  const float ky = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.0f;
  return outputToLogical(letterbox(ow, oh), {windowX * kx, windowY * ky});
}

void SdlWindow::toggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::pumpEvents(Input& input) {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (!handle(e, input)) open = false;
  return open;
}

bool SdlWindow::handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;
      const std::optional<Key> key = keyOf(e.key.keysym.sym);
      if (!key) break;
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
    case SDL_FINGERUP: handleFinger(e.tfinger, input); break;
    default: break;
  }
  return true;
}

void SdlWindow::handleFinger(const SDL_TouchFingerEvent& e, Input& input) {
  // The first finger down is the pointer until it lifts; other fingers are ignored.
  if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.fingerId;
  if (!finger_ || *finger_ != e.fingerId) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  const Vec2 p = toLogical(e.x * static_cast<float>(ww), e.y * static_cast<float>(wh));
  if (e.type == SDL_FINGERDOWN) {
    input.pushPointerDown(p, true, 0);
  } else if (e.type == SDL_FINGERMOTION) {
    input.pushPointerMove(p, true, 0);
  } else {
    input.pushPointerUp(p, true, 0);
    finger_.reset();
  }
}

void SdlWindow::present(World& world) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
  const ViewportRect v = letterbox(ow, oh);
  const SDL_Rect viewport{v.x, v.y, v.width, v.height};
  cost_ = {};
  Stopwatch watch;
  // A frame waiting for its art was collected already; the world has not moved since.
  if (!waiting_) collectFrame(world, next_);
  cost_.collect = watch.lap();
  drawer_.prepare(next_, viewport, false,
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - opened_).count());
  waiting_ = !drawer_.ready(next_);
  cost_.driverTextures = drawer_.lastDriverMs();
  cost_.textures = watch.lap() - cost_.driverTextures;
  if (!waiting_) std::swap(shown_, next_);
  // Nothing whole to show yet: the window stays hidden rather than show half a room.
  if (waiting_ && !anyShown_) return;
  drawer_.draw(shown_, viewport);
  cost_.draw = watch.lap();
  if (!anyShown_) {
    SDL_ShowWindow(window_.get());
    anyShown_ = true;
  }
  SDL_RenderPresent(renderer_.get());
  cost_.driverPresent = watch.lap();
}

WindowState SdlWindow::state() const {
  WindowState s;
  SDL_GetWindowSize(window_.get(), &s.windowWidth, &s.windowHeight);
  SDL_GetRendererOutputSize(renderer_.get(), &s.outputWidth, &s.outputHeight);
  s.viewport = letterbox(s.outputWidth, s.outputHeight);
  s.fullScreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  return s;
}

RendererPtr makeRenderer(SDL_Window* window) {
  RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  return renderer;
}

}  // namespace

std::unique_ptr<Window> openWindow(const WindowRequest& request, std::string& error) {
  // Touches arrive as finger events; SDL's mouse copies of them are told apart by SDL_TOUCH_MOUSEID.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  const std::string drivers = chooseVisibleDrivers();
  if (drivers.empty() || SDL_InitSubSystem(kVideoSubsystems) != 0) {
    error = "cannot open a window: no display answers (tried: " + (drivers.empty() ? "none" : drivers) + ")";
    return nullptr;
  }
  // Hidden until its first frame is drawn.
  int width = std::max(request.width, 64), height = std::max(request.height, 36);
  fitToDisplay(width, height);
  WindowPtr window(SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  RendererPtr renderer = window ? makeRenderer(window.get()) : nullptr;
  if (!renderer) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    renderer.reset();
    window.reset();
    SDL_QuitSubSystem(kVideoSubsystems);
    return nullptr;
  }
  SDL_RendererInfo info{};
  const bool known = SDL_GetRendererInfo(renderer.get(), &info) == 0 && info.name;
  const bool vsync = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  Log::info(std::string("window: ") + SDL_GetCurrentVideoDriver() + ", renderer " + (known ? info.name : "?") +
            (vsync ? " with vsync" : " without vsync"));
  return std::make_unique<SdlWindow>(std::move(window), std::move(renderer), vsync);
}

}  // namespace mh
