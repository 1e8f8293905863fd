// GlContext: an OpenGL 3.3 core (or OpenGL ES 3.0) context made through SDL
// on a window created with SDL_WINDOW_OPENGL, with libepoxy resolving the
// entry points. Either on the game's window, or on a hidden window of its own
// for tests and benchmarks (drawing then goes to framebuffers only).
// Creation never throws: it returns null and says why. Main thread only.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

class GlContext {
 public:
  /// The window flags a window needs before a context can be made on it.
  static unsigned WindowFlags();
  /// Asks Mesa's GL drivers, which read it as the window is made, to run the
  /// GL calls on a thread of their own: the main thread then only queues a
  /// frame's calls, and the driver's work on them (for a software rasteriser:
  /// the vertices, the triangles' setup and binning) overlaps the next
  /// frame's game logic. A player's own mesa_glthread setting wins; other
  /// drivers do not read it. Called just before a window for GL is created;
  /// the request is withdrawn once the context is made (Create), so that
  /// programs the game starts (a browser) do not inherit it.
  static void AskForThreadedDriver();
  /// Withdraws that request (Create does), where no context is made after all.
  static void WithdrawThreadedDriverRequest();
  /// Keeps the GL driver's libraries that are loaded now (GL, EGL, GLX,
  /// Mesa's drivers and their LLVM) loaded until the process ends, though
  /// SDL lets go of them when its video stops. Reloading the driver for every
  /// window costs time, and the sanitizer builds' leak checker can only name,
  /// and so suppress, what the system's GL libraries keep if they are still
  /// loaded at exit. Called once a context (ours or SDL's renderer's) exists.
  static void KeepDriverLoaded();
  /// A context on `window` (made with WindowFlags()). Null, with `whyNot`
  /// set to one line, when the driver offers neither GL 3.3 core nor GLES 3.0.
  static std::unique_ptr<GlContext> Create(SDL_Window* window, std::string& whyNot);
  /// A context on a hidden window of its own (SDL video started and stopped
  /// with it), for drawing into framebuffers without a visible window; the
  /// window is width × height pixels, for what is presented into it.
  static std::unique_ptr<GlContext> CreateHidden(std::string& whyNot, int width = 64, int height = 64);

  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  void MakeCurrent();
  /// Presents the window's back buffer.
  void Swap();
  /// Asks for vsync; true when the driver accepted.
  bool EnableVsync();
  /// Size in pixels of the window's drawable (differs from the window's size
  /// on high-density displays).
  void DrawableSize(int& width, int& height) const;

  bool isEs() const { return es_; }
  /// "OpenGL 4.5 (Core Profile) Mesa 22.3.6 on llvmpipe (...)": for the log.
  const std::string& description() const { return description_; }

 private:
  GlContext() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool ownsWindow_ = false;  // the hidden window, and SDL video with it
  bool es_ = false;
  std::string description_;
};

}  // namespace platform
