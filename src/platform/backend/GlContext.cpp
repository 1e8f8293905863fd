// GlContext: SDL's GL context with libepoxy as the loader. Asks for a 3.3
// core context first and an ES 3.0 one second, and checks what it got (a
// driver may hand out less than asked). The window's own framebuffer needs
// no depth and no multisampling: the renderer draws into framebuffers of
// its own and only copies the finished picture to the window.
// Dependencies: SDL2, libepoxy. Threading: main thread.
#include "platform/backend/GlContext.h"

#include <SDL.h>

#include "platform/backend/GlApi.h"

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <cstdlib>
#include <string>

namespace platform {
namespace {

struct Attempt {
  int profile, major, minor;
  bool es;
};
#if defined(__EMSCRIPTEN__)
// A canvas makes one kind of context: WebGL 2, which is OpenGL ES 3.0.
constexpr Attempt kAttempts[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}};
#else
constexpr Attempt kAttempts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}, {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}};
#endif

void SetAttributes(const Attempt& a) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

std::string Text(GLenum name) {
  const GLubyte* s = glGetString(name);
  return s ? reinterpret_cast<const char*>(s) : "?";
}

}  // namespace

unsigned GlContext::WindowFlags() { return SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI; }

namespace {
bool askedForThreadedDriver = false;  // mesa_glthread is set by us, not by the player
}  // namespace

void GlContext::WithdrawThreadedDriverRequest() {
  if (askedForThreadedDriver) unsetenv("mesa_glthread");
  askedForThreadedDriver = false;
}

void GlContext::AskForThreadedDriver() {
  if (getenv("mesa_glthread")) return;
  setenv("mesa_glthread", "true", 0);
  askedForThreadedDriver = true;
}

void GlContext::KeepDriverLoaded() {
#if defined(__linux__)
  // A reference of our own to each, never given back: the loader then keeps
  // them whatever SDL and the GL dispatch libraries close.
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string path = info->dlpi_name ? info->dlpi_name : "";
        const std::string file = path.substr(path.rfind('/') + 1);
        for (const char* part : {"libGL", "libEGL", "libGLX", "libGLES", "libglapi", "_dri.so", "libgallium", "libLLVM",
                                 "libdrm", "libepoxy"})
          if (file.find(part) != std::string::npos) {
            dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            break;
          }
        return 0;
      },
      nullptr);
#endif
}

std::unique_ptr<GlContext> GlContext::Create(SDL_Window* window, std::string& whyNot) {
  // The driver has read its settings by now (as the window was made).
  WithdrawThreadedDriverRequest();
  if (!window || !(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL)) {
    whyNot = "the window was not made for OpenGL";
    return nullptr;
  }
  std::string reasons;
  for (const Attempt& a : kAttempts) {
    SetAttributes(a);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
      reasons += std::string(reasons.empty() ? "" : "; ") + (a.es ? "GLES 3.0: " : "GL 3.3 core: ") + SDL_GetError();
      continue;
    }
    SDL_GL_MakeCurrent(window, context);
    const int version = epoxy_gl_version();  // 33 for 3.3
    const bool es = !epoxy_is_desktop_gl();
    if (es != a.es || version < (a.es ? 30 : 33)) {
      reasons += std::string(reasons.empty() ? "" : "; ") + "the driver offers only " + Text(GL_VERSION);
      SDL_GL_DeleteContext(context);
      continue;
    }
    KeepDriverLoaded();
    std::unique_ptr<GlContext> gl(new GlContext);
    gl->window_ = window;
    gl->context_ = context;
    gl->es_ = es;
    gl->description_ = (es ? "" : "OpenGL ") + Text(GL_VERSION) + " on " + Text(GL_RENDERER);
    return gl;
  }
  SDL_GL_ResetAttributes();
  whyNot = "no OpenGL 3.3 core or OpenGL ES 3.0 context (" + reasons + ")";
  return nullptr;
}

std::unique_ptr<GlContext> GlContext::CreateHidden(std::string& whyNot, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    whyNot = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  AskForThreadedDriver();
  SDL_Window* window = SDL_CreateWindow("gl", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                        WindowFlags() | SDL_WINDOW_HIDDEN);
  if (!window) {
    WithdrawThreadedDriverRequest();
    whyNot = std::string("cannot open a hidden OpenGL window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto gl = Create(window, whyNot);
  if (!gl) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  gl->ownsWindow_ = true;
  return gl;
}

GlContext::~GlContext() {
  if (context_) {
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  }
  if (ownsWindow_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void GlContext::MakeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

void GlContext::Swap() { SDL_GL_SwapWindow(window_); }

bool GlContext::EnableVsync() { return SDL_GL_SetSwapInterval(1) == 0; }

void GlContext::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

}  // namespace platform
