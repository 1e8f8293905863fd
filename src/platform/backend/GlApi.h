// GlApi: the GL entry points the renderer calls. On the desktop libepoxy
// resolves them for whatever context SDL made; in the browser they are
// emscripten's WebGL 2 bindings, which speak OpenGL ES 3.0, and the two
// questions the context asks of libepoxy get the answers WebGL 2 gives.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>

#include <cstdio>

/// The context's version as major * 10 + minor: WebGL 2 is OpenGL ES 3.0.
inline int epoxy_gl_version() {
  const char* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0, minor = 0;
  if (text && std::sscanf(text, "OpenGL ES %d.%d", &major, &minor) == 2) return major * 10 + minor;
  return 0;
}
/// WebGL is never desktop GL.
inline bool epoxy_is_desktop_gl() { return false; }

// Desktop GL names that the renderer uses only on its desktop branches
// (isEs() false), which never run in the page: they only need to compile.
#ifndef GL_BACK_LEFT
#define GL_BACK_LEFT 0x0402
#endif
inline void glClearDepth(double depth) { glClearDepthf(static_cast<float>(depth)); }
#else
#include <epoxy/gl.h>
#endif
