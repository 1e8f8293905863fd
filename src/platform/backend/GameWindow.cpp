// GameWindow: SDL window, events to Input, presentation over the whole window.
#include "platform/backend/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/backend/GlContext.h"
#include "platform/backend/GlRenderer.h"
#include "platform/core/Error.h"
#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"
#include "platform/media/DrawList.h"

namespace platform {
GameWindow::GameWindow(int width, int height, const std::string& title, bool openGl) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw Error(std::string("cannot open the window: ") + SDL_GetError());
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (openGl ? GlContext::WindowFlags() : 0);
  if (openGl) GlContext::AskForThreadedDriver();
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_ && openGl) {
    glError_ = std::string("cannot open a window for OpenGL: ") + SDL_GetError();
    GlContext::WithdrawThreadedDriverRequest();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
  } else if (openGl) {
    gl_ = GlContext::Create(window_, glError_);
  }
  if (!window_) {
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw Error("cannot open the window: " + reason);
  }
  if (gl_) {
    vsync_ = gl_->EnableVsync();
  } else if (!SDL_GetWindowSurface(window_)) {
    // Software frames go straight into the window's own surface (no SDL
    // renderer between: on a machine without a GPU that renderer is GL on
    // the CPU, and showing a frame through it cost more than drawing it).
    std::string reason = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw Error("cannot draw in the window: " + reason);
  } else {
    GlContext::KeepDriverLoaded();  // a video driver may have loaded the GL stack (EGL) all the same
  }
  state_.Apply(window_, WindowPlacement{.width = width, .height = height});
  Layout();
}

void GameWindow::Place(const WindowPlacement& placement) {
  state_.Apply(window_, placement);
  Layout();
}

GameWindow::~GameWindow() {
  gl_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::Layout() {
  SDL_GetWindowSize(window_, &windowW_, &windowH_);
  // At least 1, since the pixel scaling divides by these sizes.
  windowW_ = std::max(windowW_, 1);
  windowH_ = std::max(windowH_, 1);
  // The game draws over the whole window, whatever its shape: the 3D view
  // widens with it and the UI's canvases lay out for it (landscape variants).
  viewW_ = windowW_;
  viewH_ = windowH_;
  viewX_ = 0;
  viewY_ = 0;
  InputFeed::SetScreenSize(viewW_, viewH_);
}

void GameWindow::FeedPointer(bool held, int windowX, int windowY) {
  // Input wants screen pixels with the origin bottom-left.
  float x = static_cast<float>(windowX - viewX_);
  // SDL counts y downwards, so it is flipped: in a view 720 high, window y 700 becomes 20.
  float y = static_cast<float>(viewH_ - (windowY - viewY_));
  InputFeed::SetPointer(held, x, y);
}

bool GameWindow::PumpEvents() {
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    if (state_.Handle(window_, e) || gamepads_.Handle(e) || FeedKeyEvent(e)) continue;
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT: {
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) Layout();
#if defined(__EMSCRIPTEN__)
        // In the browser a hidden tab (its frames stop until it is shown again) is a focus loss too.
        const bool lost = e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN;
#else
        const bool lost = e.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
#endif
        if (lost) {
          // A button let go in another program never comes back up here.
          mouseHeld_ = false;
          finger_ = -1;
          InputFeed::LoseFocus();
        }
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them are skipped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
        FeedPointer(mouseHeld_, e.button.x, e.button.y);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        FeedPointer(mouseHeld_, e.motion.x, e.motion.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (finger_ < 0 && e.type == SDL_FINGERDOWN) finger_ = e.tfinger.fingerId;
        if (e.tfinger.fingerId != finger_) break;
        bool held = e.type != SDL_FINGERUP;
        FeedPointer(held, static_cast<int>(e.tfinger.x * windowW_), static_cast<int>(e.tfinger.y * windowH_));
        if (!held) finger_ = -1;
        break;
      }
      default:
        break;
    }
  }
  return open;
}

namespace {

/// The order of a window surface's bytes, when the software renderer can draw it as it is.
std::optional<PixelOrder> OrderOf(const SDL_Surface& surface) {
  switch (surface.format->format) {
    case SDL_PIXELFORMAT_ARGB8888:
    case SDL_PIXELFORMAT_RGB888:
      return SDL_BYTEORDER == SDL_LIL_ENDIAN ? std::optional(PixelOrder::Bgra) : std::nullopt;
    case SDL_PIXELFORMAT_ABGR8888:
    case SDL_PIXELFORMAT_BGR888:
      return SDL_BYTEORDER == SDL_LIL_ENDIAN ? std::optional(PixelOrder::Rgba) : std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

PixelTarget GameWindow::BeginDrawing() {
  drawnInto_ = nullptr;
  if (gl_) return {};
  SDL_Surface* surface = SDL_GetWindowSurface(window_);  // anew each frame: a resize replaces it
  if (!surface || surface->w != viewW_ || surface->h != viewH_) return {};
  const std::optional<PixelOrder> order = OrderOf(*surface);
  if (!order || (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)) return {};
  drawnInto_ = surface;
  return {static_cast<uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch, *order};
}

void GameWindow::EndDrawing() {
  if (drawnInto_ && SDL_MUSTLOCK(drawnInto_)) SDL_UnlockSurface(drawnInto_);
}

void GameWindow::PresentDrawn() {
  // A window resized since the frame was drawn has a new surface: the next
  // frame, drawn at the new size, is shown instead (SDL refuses this one).
  if (drawnInto_) SDL_UpdateWindowSurface(window_);
}

void GameWindow::ReadDrawn(Texture& out) const {
  if (!drawnInto_) return;
  const SDL_Surface& s = *drawnInto_;
  if (out.width() != s.w || out.height() != s.h) out = Texture(s.w, s.h);
  SDL_ConvertPixels(s.w, s.h, s.format->format, s.pixels, s.pitch, SDL_PIXELFORMAT_ABGR8888, out.pixels().data(),
                    s.w * 4);
  for (size_t i = 3; i < out.pixels().size(); i += 4)
    out.pixels()[i] = 255;  // an X8 surface's fourth byte is not alpha
}

void GameWindow::Present(const Texture& frame) {
  // A surface in a format the renderer cannot draw: converted as it goes in.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || surface->w != frame.width() || surface->h != frame.height()) return;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  SDL_ConvertPixels(frame.width(), frame.height(), SDL_PIXELFORMAT_ABGR8888, frame.pixels().data(), frame.width() * 4,
                    surface->format->format, surface->pixels, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window_);
}

void GameWindow::DrawableSize(int& width, int& height) const {
  width = windowW_;
  height = windowH_;
  if (gl_) gl_->DrawableSize(width, height);
  width = std::max(width, 1);
  height = std::max(height, 1);
}

int GameWindow::pixelWidth() const {
  int w, h;
  DrawableSize(w, h);
  // Scales the view from window units to drawable pixels: a 1280 view in a 1280 window with a 2560
  // drawable gives 2560.
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(viewW_) * w / windowW_)));
}

int GameWindow::pixelHeight() const {
  int w, h;
  DrawableSize(w, h);
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(viewH_) * h / windowH_)));
}

void GameWindow::Present(GlRenderer& renderer) {
  if (!gl_) return;
  int w, h;
  DrawableSize(w, h);
  const double sx = static_cast<double>(w) / windowW_, sy = static_cast<double>(h) / windowH_;
  renderer.Present(*gl_, w, h, static_cast<int>(std::lround(viewX_ * sx)), static_cast<int>(std::lround(viewY_ * sy)),
                   pixelWidth(), pixelHeight());
}

double GameWindow::NextFrameTime() {
  const uint64_t freq = SDL_GetPerformanceFrequency();
  uint64_t now = SDL_GetPerformanceCounter();
  if (lastTick_ == 0) {
    lastTick_ = now;
    return 1.0 / 60.0;
  }
#if defined(__EMSCRIPTEN__)
  // The browser paces the page's frames (requestAnimationFrame): never wait.
  const double elapsed = static_cast<double>(now - lastTick_) / static_cast<double>(freq);
  lastTick_ = now;
  return elapsed;
#endif
  const uint64_t frame = freq / 60;
  // A swap that returns in under half a frame is not waiting for the display
  // (a virtual display accepts the swap interval and ignores it): pace it.
  if (!vsync_ || now - lastTick_ < frame / 2) {
    while (now - lastTick_ < frame) {
      uint64_t left = frame - (now - lastTick_);
      uint32_t ms = static_cast<uint32_t>(left * 1000 / freq);
      if (ms > 1) SDL_Delay(ms - 1);
      now = SDL_GetPerformanceCounter();
    }
  }
  double seconds = static_cast<double>(now - lastTick_) / static_cast<double>(freq);
  lastTick_ = now;
  return seconds;
}

}  // namespace platform
