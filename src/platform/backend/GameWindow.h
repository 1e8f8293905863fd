// GameWindow: the desktop window. Opens a resizable SDL window, has the
// software renderer draw each frame straight into the window's own surface
// over the whole window (the game lays out for the window's shape), feeds pointer, touches,
// keys, gamepads, focus and resizes into platform::Input (keys and gamepads
// through SdlInputEvents), keeps its placement and the fullscreen toggle in
// WindowState, and paces frames (vsync where the renderer has it,
// otherwise a 60 Hz limiter). Asked for OpenGL, it makes the window for it
// and a GlContext on it, and shows GlRenderer frames instead (falling back to
// the surface when no context can be made). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/SdlInputEvents.h"
#include "platform/backend/SoftwareRenderer.h"
#include "platform/backend/WindowState.h"
#include "platform/media/Texture.h"

struct SDL_Window;
struct SDL_Surface;

namespace platform {

class GlContext;
class GlRenderer;

class GameWindow {
 public:
  /// Opens the window; throws Error with SDL's reason when it cannot. With
  /// `openGl`, tries for a GL context first (see gl() and glError()).
  GameWindow(int width, int height, const std::string& title, bool openGl = false);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  /// Handles pending events. False once the player closed the window.
  bool PumpEvents();
  /// Size in pixels of the game's screen: the window's inside.
  int screenWidth() const { return viewW_; }
  int screenHeight() const { return viewH_; }
  /// The window's own pixels (screenWidth × screenHeight, in its format) for
  /// the software renderer to draw the next frame into, so that showing it
  /// copies and converts nothing on our side; no pixels when the window has a
  /// GL context or a surface of a format the renderer cannot draw (then draw
  /// into a Texture and Present it). Valid until EndDrawing.
  PixelTarget BeginDrawing();
  void EndDrawing();
  /// Shows what was drawn between BeginDrawing and EndDrawing.
  void PresentDrawn();
  /// What was drawn there, as RGBA (a screenshot of the window): resized to it.
  void ReadDrawn(Texture& out) const;
  /// Shows `frame` (screenWidth × screenHeight), converting it into the window's format.
  void Present(const Texture& frame);
  /// The GL context, when the window was asked for one and got it.
  GlContext* gl() const { return gl_.get(); }
  /// Why there is no GL context ("" when there is one or none was asked for).
  const std::string& glError() const { return glError_; }
  /// The game's screen in the drawable's pixels (more than screenWidth ×
  /// screenHeight on a high-density display): the size GL frames are drawn at.
  int pixelWidth() const;
  int pixelHeight() const;
  /// Shows the renderer's finished frame with black bars around it, and swaps.
  void Present(GlRenderer& renderer);
  /// Seconds since the previous call (the first call: 1/60), after waiting
  /// out the rest of a 1/60 s frame when there is no vsync.
  double NextFrameTime();
  bool vsync() const { return vsync_; }
  /// Puts the window where `placement` says (position, fullscreen; its size is the constructor's).
  void Place(const WindowPlacement& placement);
  /// The placement to keep when the run ends, and whether the player resized or toggled it.
  const WindowPlacement& placement() const { return state_.placement(); }
  bool placementChangedByPlayer() const { return state_.changedByPlayer(); }

 private:
  void Layout();
  void FeedPointer(bool held, int windowX, int windowY);

  void DrawableSize(int& width, int& height) const;

  SDL_Window* window_ = nullptr;
  std::unique_ptr<GlContext> gl_;
  std::string glError_;
  SDL_Surface* drawnInto_ = nullptr;  // the surface BeginDrawing handed out, SDL's own
  int windowW_ = 0, windowH_ = 0;
  int viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;
  bool vsync_ = false;
  bool mouseHeld_ = false;
  int64_t finger_ = -1;  // id of the touch that is the primary pointer
  uint64_t lastTick_ = 0;
  WindowState state_;
  GamepadInput gamepads_;
};

}  // namespace platform
