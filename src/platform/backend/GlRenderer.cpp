// GlRenderer: the GL drawing of a FrameDescription. Owns the shaders, the
// shapes' vertex buffers (one per mesh, corners shared between its
// triangles, uploaded on first use), the per-frame instance and quad
// buffers, the atlas and the frame's framebuffers. What it draws matches the SoftwareRenderer: the same
// camera (vertical field of view, the picture's aspect), the same light and
// ambient share, the same canvas scaling and text placement, so that one
// frame drawn by both agrees but for edges and intersecting shapes.
// Dependencies: libepoxy (GL), GlContext, GlAtlas, TextRasterizer.
// Threading: main thread, with the context current.
#include "platform/backend/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/backend/GlApi.h"
#include "platform/backend/GlContext.h"
#include "platform/backend/MultisampleChoice.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

/// Depth steps (of a 24-bit buffer) between ground layers, and the push back of the whole ground layer.
constexpr float kDepthStep = 2.0f / 16777216.0f;
constexpr float kStepsPerLayer = 4;

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 i_row0;
layout(location = 2) in vec4 i_row1;
layout(location = 3) in vec4 i_row2;
layout(location = 4) in vec4 i_color;
layout(location = 5) in float i_lift;
uniform mat4 u_viewProj;
out vec3 v_world;
flat out vec4 v_color;
void main() {
  vec4 p = vec4(a_position, 1.0);
  vec3 world = vec3(dot(i_row0, p), dot(i_row1, p), dot(i_row2, p));
  v_world = world;
  v_color = i_color;
  gl_Position = u_viewProj * vec4(world, 1.0);
  gl_Position.z -= i_lift * gl_Position.w;
}
)";

// Flat shading: the face's normal from the derivatives of the world position
// (every fragment of a triangle lies in its plane), turned to the camera,
// since only faces that face it are drawn.
const char* const kMeshFragment = R"(
in vec3 v_world;
flat in vec4 v_color;
uniform vec3 u_camera;
uniform vec3 u_light;
uniform float u_ambient;
out vec4 o_color;
void main() {
  vec3 n = normalize(cross(dFdx(v_world), dFdy(v_world)));
  if (dot(n, u_camera - v_world) < 0.0) n = -n;
  float lit = u_ambient + (1.0 - u_ambient) * max(0.0, -dot(n, u_light));
  o_color = vec4(v_color.rgb * lit, v_color.a);
}
)";

const char* const kQuadVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
layout(location = 4) in vec4 a_clip;
layout(location = 5) in vec4 a_fill;
uniform mat4 u_matrix;
uniform sampler2D u_atlas;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
flat out vec4 v_clip;
flat out vec4 v_fill;
void main() {
  // Texels of the page, whatever size it has now: a page that grew during the
  // frame keeps every place where it was.
  v_uv = a_uv / vec2(textureSize(u_atlas, 0));
  v_color = a_color;
  v_local = a_local;
  v_clip = a_clip;
  v_fill = a_fill;
  gl_Position = u_matrix * vec4(a_position, 1.0);
}
)";

// Clip rect, fill amount (horizontal, vertical, radial from the top) and the
// disc of a particle, then the atlas texel times the colour.
const char* const kQuadFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
flat in vec4 v_clip;
flat in vec4 v_fill;
uniform sampler2D u_atlas;
out vec4 o_color;
void main() {
  if (gl_FragCoord.x < v_clip.x || gl_FragCoord.y < v_clip.y || gl_FragCoord.x >= v_clip.z ||
      gl_FragCoord.y >= v_clip.w)
    discard;
  float amount = v_fill.z;
  if (amount < 1.0) {
    bool fromEnd = v_fill.y > 0.5;
    float u = v_local.x, v = v_local.y;
    bool shown;
    if (v_fill.x < 0.5) {
      shown = fromEnd ? u >= 1.0 - amount : u < amount;
    } else if (v_fill.x < 1.5) {
      shown = fromEnd ? v >= 1.0 - amount : v < amount;
    } else {
      float a = atan(u - 0.5, v - 0.5);
      if (a < 0.0) a += 6.28318531;
      float share = a / 6.28318531;
      if (fromEnd) share = 1.0 - share;
      shown = share <= amount;
    }
    if (!shown) discard;
  }
  if (v_fill.w > 0.5) {
    vec2 d = v_local * 2.0 - 1.0;
    if (dot(d, d) > 1.0) discard;
  }
  vec4 c = v_color * texture(u_atlas, v_uv);
  if (c.a <= 0.0) discard;
  o_color = c;
}
)";

/// Column-major 4×4, as GL takes it.
struct Mat4 {
  float m[16] = {};
  float& at(int row, int col) { return m[col * 4 + row]; }
  static Mat4 Multiply(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[col * 4 + k];
        r.m[col * 4 + row] = s;
      }
    return r;
  }
};

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

unsigned Compile(GLenum kind, const char* source, bool es) {
  const char* header = es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
  const char* parts[] = {header, source};
  unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw Error(std::string("the GL driver refuses a shader: ") + log);
  }
  return shader;
}

unsigned Link(const char* vertex, const char* fragment, bool es) {
  unsigned vs = Compile(GL_VERTEX_SHADER, vertex, es);
  unsigned fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragment, es);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  unsigned program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw Error(std::string("the GL driver refuses a shader program: ") + log);
  }
  return program;
}

/// A mesh's triangles over its distinct corners. Shapes are stored with three
/// corners of their own per triangle; the shaders need only positions (a
/// face's normal comes from the derivatives of the world position), so
/// triangles that share a corner can share its vertex, which the driver then
/// shades once for all of them instead of once per triangle. Same triangles,
/// same winding, same picture.
struct WeldedMesh {
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;
};

WeldedMesh Weld(const Mesh& mesh) {
  WeldedMesh out;
  struct Key {
    float x, y, z;
    bool operator<(const Key& o) const {
      if (x != o.x) return x < o.x;
      if (y != o.y) return y < o.y;
      return z < o.z;
    }
  };
  std::map<Key, uint32_t> seen;
  out.indices.reserve(mesh.indices.size());
  for (size_t t = 0; t + 3 <= mesh.indices.size(); t += 3) {
    const uint32_t* corner = &mesh.indices[t];
    if (std::max({corner[0], corner[1], corner[2]}) >= mesh.positions.size()) continue;  // a broken triangle
    for (int k = 0; k < 3; ++k) {
      const Vec3 p = mesh.positions[corner[k]];
      auto [it, added] = seen.try_emplace(Key{p.x, p.y, p.z}, static_cast<uint32_t>(out.positions.size()));
      if (added) out.positions.push_back(p);
      out.indices.push_back(it->second);
    }
  }
  return out;
}

/// Grows a stream buffer to hold `bytes` and fills it.
void Upload(GLenum target, unsigned buffer, size_t& capacity, const void* data, size_t bytes) {
  glBindBuffer(target, buffer);
  if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
  // A fresh store each frame, so the driver need not wait for last frame's draws.
  glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  // In pieces: a threaded GL front end (Mesa's glthread) copies a small piece
  // into its command queue and returns, where a larger one makes the calling
  // thread wait for the driver's thread and run the queued frame itself.
  constexpr size_t kPiece = 4096;
  const auto* bytesIn = static_cast<const uint8_t*>(data);
  for (size_t at = 0; at < bytes; at += kPiece)
    glBufferSubData(target, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(std::min(kPiece, bytes - at)),
                    bytesIn + at);
}

}  // namespace

GlRenderer::GlRenderer(GlContext& context) : context_(context) {
  context_.MakeCurrent();
  const bool es = context_.isEs();
  meshProgram_ = Link(kMeshVertex, kMeshFragment, es);
  try {
    quadProgram_ = Link(kQuadVertex, kQuadFragment, es);
  } catch (...) {
    glDeleteProgram(meshProgram_);
    throw;
  }
  meshViewProj_ = glGetUniformLocation(meshProgram_, "u_viewProj");
  meshCamera_ = glGetUniformLocation(meshProgram_, "u_camera");
  meshLight_ = glGetUniformLocation(meshProgram_, "u_light");
  meshAmbient_ = glGetUniformLocation(meshProgram_, "u_ambient");
  quadMatrix_ = glGetUniformLocation(quadProgram_, "u_matrix");
  quadAtlas_ = glGetUniformLocation(quadProgram_, "u_atlas");

  glGenBuffers(1, &instanceBuffer_);
  glGenBuffers(1, &quadBuffer_);
  glGenVertexArrays(1, &quadVao_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  const GLsizei stride = sizeof(QuadVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, local)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, clip)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, fill)));
  glBindVertexArray(0);

  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  maxSamples_ = static_cast<int>(maxSamples);
  GLint maxRenderbuffer = 0, maxViewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
  maxSize_ = std::max(64, static_cast<int>(std::min({maxRenderbuffer, maxViewport[0], maxViewport[1]})));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  MultisampleChoice choice = ChooseMultisampling(renderer ? renderer : "", maxSamples_, std::getenv("BLINGROAD_MSAA"));
  if (!choice.warning.empty()) Log::Warning("renderer: " + choice.warning);
  wantedSamples_ = samples_ = choice.samples;
  samplesWhy_ = choice.why;

  // The frame's colour buffers take the window's format where it is plain
  // 8-bit RGB or RGBA: a multisampled picture can then be resolved straight
  // into the window, which takes only identical formats.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint red = 0, alpha = 0;
  const GLenum back = es ? GL_BACK : GL_BACK_LEFT;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, back, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, back, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
  const bool queried = glGetError() == GL_NO_ERROR;
  colorFormat_ = queried && red == 8 && alpha == 0 ? GL_RGB8 : GL_RGBA8;
  directResolve_ = queried && red == 8 && (alpha == 0 || alpha == 8);
}

GlRenderer::~GlRenderer() {
  context_.MakeCurrent();
  DropTargets();
  for (auto& [mesh, gpu] : meshes_) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
  }
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteBuffers(1, &quadBuffer_);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteProgram(meshProgram_);
  glDeleteProgram(quadProgram_);
}

// Framebuffers ----------------------------------------------------------------

void GlRenderer::DropTargets() {
  if (drawFbo_) glDeleteFramebuffers(1, &drawFbo_);
  if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
  if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
  if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
  if (resolveColor_) glDeleteRenderbuffers(1, &resolveColor_);
  drawFbo_ = resolveFbo_ = colorBuffer_ = depthBuffer_ = resolveColor_ = 0;
  width_ = height_ = 0;
}

void GlRenderer::MakeTargets(int width, int height) {
  DropTargets();
  while (glGetError() != GL_NO_ERROR) {
  }
  // Multisampling where the driver offers it; a driver that cannot make the
  // multisampled buffers at this size gets single-sampled ones.
  for (int samples : {wantedSamples_, 0}) {
    if (samples < 0) continue;
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, colorFormat_, width, height);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    // Storage the driver could not give (too large for memory) shows as an error, not as an incomplete framebuffer.
    bool outOfMemory = false;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
      outOfMemory = outOfMemory || e == GL_OUT_OF_MEMORY;
    if (!outOfMemory && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
      samples_ = samples;
      break;
    }
    DropTargets();
    if (samples == 0)
      throw Error("the GL driver cannot make a framebuffer of " + std::to_string(width) + "x" + std::to_string(height) +
                  " pixels");
  }
  // A single-sampled picture is read and shown from where it was drawn: it
  // needs no resolve buffer (a frame's worth of memory fewer).
  if (samples_ > 0) {
    glGenRenderbuffers(1, &resolveColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, colorFormat_, width, height);
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
  }
  width_ = width;
  height_ = height;
}

void GlRenderer::BeginFrame(int width, int height) {
  context_.MakeCurrent();
  // Beyond what the driver's framebuffers take, the frame is drawn smaller and scaled up when shown.
  width = std::clamp(width, 1, maxSize_);
  height = std::clamp(height, 1, maxSize_);
  if (width != width_ || height != height_) MakeTargets(width, height);
  atlas_.BeginFrame();
  stats_ = {};
  sceneQuads_.clear();
  sceneRuns_.clear();
  uiQuads_.clear();
  uiRuns_.clear();
  scale_ = std::min(width_ / kCanvasWidth, height_ / kCanvasHeight);
  offsetX_ = (width_ - kCanvasWidth * scale_) / 2;
  offsetY_ = (height_ - kCanvasHeight * scale_) / 2;
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  glViewport(0, 0, width_, height_);
  pending_ = true;
  resolved_ = false;
}

// Frame -----------------------------------------------------------------------

void GlRenderer::RenderFrame(World& world, int width, int height) {
  DescribeFrame(world, frame_);
  Draw(frame_, width, height);
}

void GlRenderer::Draw(const FrameDescription& frame, int width, int height) {
  BeginFrame(width, height);
  Color bg = frame.camera ? frame.camera->background : Color::black();
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(bg.r, bg.g, bg.b, 1);
  if (context_.isEs())
    glClearDepthf(1);
  else
    glClearDepth(1);  // glClearDepthf is core only from GL 4.1
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawScene(frame);
  AddUiCommands(frame.ui);
}

void GlRenderer::DrawUi(const DrawList& list) {
  if (pending_) AddUiCommands(list);
}

void GlRenderer::Finish() {
  if (!pending_) return;
  pending_ = false;
  // The UI pass: pixels, origin top-left, straight to clip space.
  Mat4 m;
  m.at(0, 0) = 2.0f / width_;
  m.at(0, 3) = -1;
  m.at(1, 1) = -2.0f / height_;
  m.at(1, 3) = 1;
  m.at(2, 2) = 1;
  m.at(3, 3) = 1;
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  SubmitQuads(uiQuads_, uiRuns_, m.m);
  text_.EndFrame();
}

unsigned GlRenderer::FinishedPicture() {
  if (samples_ == 0) return drawFbo_;  // single-sampled: the picture is where it was drawn
  if (!resolved_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    resolved_ = true;
  }
  return resolveFbo_;
}

void GlRenderer::ReadFrame(Texture& out) {
  Finish();
  if (width_ <= 0 || height_ <= 0) return;
  readback_.resize(static_cast<size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FinishedPicture());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, readback_.data());
  if (out.width() != width_ || out.height() != height_) out = Texture(width_, height_);
  // GL's rows run bottom-up; the picture is opaque, as the software renderer's.
  const size_t row = static_cast<size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) {
    uint8_t* dst = &out.pixels()[static_cast<size_t>(y) * row];
    std::memcpy(dst, &readback_[static_cast<size_t>(height_ - 1 - y) * row], row);
    for (size_t x = 3; x < row; x += 4) dst[x] = 255;
  }
}

void GlRenderer::Present(GlContext& context, int drawableWidth, int drawableHeight, int x, int y, int width,
                         int height) {
  Finish();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableWidth, drawableHeight);
  const bool fills = x == 0 && y == 0 && width == drawableWidth && height == drawableHeight;
  if (!fills) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (width_ > 0 && height_ > 0) {
    const int bottom = drawableHeight - (y + height);  // the window's rows run bottom-up too
    bool shown = false;
    if (fills && width == width_ && height == height_ && samples_ > 0 && directResolve_) {
      // The usual case: the multisampled picture resolved straight into the
      // window, one copy of the frame instead of two. Whether the driver takes
      // it is asked once (the formats do not change); one that refuses it is
      // not asked again.
      if (!directResolveProven_)
        while (glGetError() != GL_NO_ERROR) {
        }
      glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
      glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      shown = directResolveProven_ || glGetError() == GL_NO_ERROR;
      directResolve_ = directResolveProven_ = shown;
    }
    if (!shown) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, FinishedPicture());
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      const GLenum filter = width == width_ && height == height_ ? GL_NEAREST : GL_LINEAR;
      glBlitFramebuffer(0, 0, width_, height_, x, bottom, x + width, bottom + height, GL_COLOR_BUFFER_BIT, filter);
    }
  }
  context.Swap();
}

// 3D pass ---------------------------------------------------------------------

const GlRenderer::GpuMesh& GlRenderer::MeshOf(const Mesh& mesh) {
  auto it = meshes_.find(&mesh);
  if (it != meshes_.end()) return it->second;
  GpuMesh gpu;
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(1, &gpu.vertices);
  glGenBuffers(1, &gpu.indices);
  glBindVertexArray(gpu.vao);
  const WeldedMesh welded = Weld(mesh);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(welded.positions.size() * sizeof(Vec3)),
               welded.positions.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(welded.indices.size() * sizeof(uint32_t)),
               welded.indices.data(), GL_STATIC_DRAW);
  for (unsigned a = 1; a <= 5; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  gpu.indexCount = static_cast<int>(welded.indices.size());
  return meshes_.emplace(&mesh, gpu).first->second;
}

void GlRenderer::DrawMeshBatches(const std::vector<Batch>& batches) {
  for (const Batch& b : batches) {
    const GpuMesh& gpu = MeshOf(*b.mesh);
    if (gpu.indexCount == 0) continue;
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const GLsizei stride = sizeof(Instance);
    const size_t base = b.first * sizeof(Instance);
    for (unsigned row = 0; row < 3; ++row)
      glVertexAttribPointer(1 + row, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(Instance, rows) + row * 4 * sizeof(float)));
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, color)));
    glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, lift)));
    // Faces are wound outwards; seen from outside they run clockwise on screen. A mirrored shape turns them round.
    glFrontFace(b.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.count));
    ++stats_.drawCalls;
    stats_.meshTriangles += static_cast<int>(b.count) * (gpu.indexCount / 3);
  }
  glBindVertexArray(0);
}

void GlRenderer::DrawScene(const FrameDescription& frame) {
  if (!frame.camera) return;
  const CameraView& camera = *frame.camera;
  const Quat invCam = camera.rotation.Inverse();
  const Vec3 camPos = camera.position;
  const ViewVolume volume(camera, width_, height_);
  const float nearZ = volume.nearZ, farZ = volume.farZ, tanHalf = volume.tanHalf, tanHalfX = volume.tanHalfX;
  const float focal = volume.focal, halfW = volume.halfW, halfH = volume.halfH;
  auto outsideView = [&](Vec3 c, float r) { return volume.Outside(c, r); };
  auto toWorld = [&](Vec3 cameraSpace) { return camera.rotation * cameraSpace + camPos; };

  // World to camera (x right, y up, z forward), then the perspective onto GL's clip space.
  Mat4 view;
  const Vec3 cx = invCam * Vec3{1, 0, 0}, cy = invCam * Vec3{0, 1, 0}, cz = invCam * Vec3{0, 0, 1};
  const Vec3 ct = invCam * (Vec3{0, 0, 0} - camPos);
  const Vec3 cols[4] = {cx, cy, cz, ct};
  for (int c = 0; c < 4; ++c) {
    view.at(0, c) = cols[c].x;
    view.at(1, c) = cols[c].y;
    view.at(2, c) = cols[c].z;
  }
  view.at(3, 3) = 1;
  Mat4 projection;
  projection.at(0, 0) = 1 / tanHalfX;
  projection.at(1, 1) = 1 / tanHalf;
  projection.at(2, 2) = (farZ + nearZ) / (farZ - nearZ);
  projection.at(2, 3) = -2 * farZ * nearZ / (farZ - nearZ);
  projection.at(3, 2) = 1;
  const Mat4 viewProj = Mat4::Multiply(projection, view);

  // Meshes: instances grouped by pass and shape.
  instances_.clear();
  struct Pending {
    const MeshDraw* draw;
    int pass;  // 0 ground, 1 opaque, 2 see-through
    bool mirrored;
    float depth;
  };
  std::vector<Pending> pending;
  pending.reserve(frame.meshes.size());
  std::vector<float> groundHeights;
  for (const MeshDraw& md : frame.meshes) {
    Vec3 s = md.scale;
    float maxScale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    if (!md.mesh || maxScale <= 0 || md.color.a <= 0) continue;
    Vec3 centre = invCam * (md.position - camPos);
    if (outsideView(centre, md.mesh->radius * maxScale)) continue;
    ++stats_.meshes;
    int pass = ToByte(md.color.a) < 255 ? 2 : md.ground ? 0 : 1;
    pending.push_back({&md, pass, s.x * s.y * s.z < 0, centre.z});
    if (md.ground) groundHeights.push_back(md.position.y);
  }
  // Ground layers: each distinct height (to the millimetre) is one layer, lifted above the one below it.
  std::sort(groundHeights.begin(), groundHeights.end());
  std::vector<float> layers;
  for (float h : groundHeights)
    if (layers.empty() || h - layers.back() > 1e-3f) layers.push_back(h);
  auto layerOf = [&](float y) {
    return static_cast<int>(std::upper_bound(layers.begin(), layers.end(), y + 1e-3f) - layers.begin()) - 1;
  };
  // See-through meshes far to near; the rest by pass and shape, so that a shape is one draw.
  std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
    if (a.pass != b.pass) return a.pass < b.pass;
    if (a.pass == 2) return a.depth > b.depth;
    if (a.mirrored != b.mirrored) return a.mirrored < b.mirrored;
    return a.draw->mesh < b.draw->mesh;
  });
  for (const Pending& p : pending) {
    const MeshDraw& md = *p.draw;
    Instance in;
    const Vec3 ax = md.rotation * Vec3{md.scale.x, 0, 0}, ay = md.rotation * Vec3{0, md.scale.y, 0},
               az = md.rotation * Vec3{0, 0, md.scale.z};
    const Vec3 c4[4] = {ax, ay, az, md.position};
    for (int c = 0; c < 4; ++c) {
      in.rows[c] = c4[c].x;
      in.rows[4 + c] = c4[c].y;
      in.rows[8 + c] = c4[c].z;
    }
    in.color[0] = md.color.r;
    in.color[1] = md.color.g;
    in.color[2] = md.color.b;
    in.color[3] = md.color.a;
    in.lift = p.pass == 0 ? std::max(0, layerOf(md.position.y)) * kStepsPerLayer * kDepthStep : 0;
    instances_.push_back(in);
  }
  // Runs of one pass, shape and facing make one batch each.
  auto& passes = passes_;
  for (auto& list : passes) list.clear();
  for (size_t i = 0; i < pending.size(); ++i) {
    const Pending& p = pending[i];
    auto& list = passes[p.pass];
    if (!list.empty() && list.back().mesh == p.draw->mesh && list.back().mirrored == p.mirrored &&
        list.back().first + list.back().count == i)
      ++list.back().count;
    else
      list.push_back({p.draw->mesh, p.mirrored, i, 1});
  }
  Upload(GL_ARRAY_BUFFER, instanceBuffer_, instanceCapacity_, instances_.data(), instances_.size() * sizeof(Instance));

  glUseProgram(meshProgram_);
  glUniformMatrix4fv(meshViewProj_, 1, GL_FALSE, viewProj.m);
  glUniform3f(meshCamera_, camPos.x, camPos.y, camPos.z);
  const Vec3 light = lightDirection.Normalized();
  glUniform3f(meshLight_, light.x, light.y, light.z);
  glUniform1f(meshAmbient_, ambient);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // The ground layer sits behind whatever stands on it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1, kStepsPerLayer * static_cast<float>(layers.size() + 1));
  DrawMeshBatches(passes[0]);
  glDisable(GL_POLYGON_OFFSET_FILL);
  DrawMeshBatches(passes[1]);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawMeshBatches(passes[2]);

  // Sprites, particles and texts in the scene: quads sorted far to near.
  struct Item {
    float depth;
    int kind;  // 0 sprite, 1 particle, 2 text
    size_t index;
  };
  std::vector<Item> items;
  for (size_t i = 0; i < frame.sprites.size(); ++i) {
    const SpriteDraw& sd = frame.sprites[i];
    Vec3 origin = invCam * (sd.position - camPos);
    float extent = std::max(std::fabs(sd.scale.x * sd.size.x), std::fabs(sd.scale.y * sd.size.y));
    if (outsideView(origin, extent * 1.5f)) continue;
    items.push_back({origin.z, 0, i});
  }
  for (size_t i = 0; i < frame.particles.size(); ++i) {
    Vec3 v = invCam * (frame.particles[i].position - camPos);
    if (v.z < nearZ || v.z > farZ || ToByte(frame.particles[i].color.a) == 0) continue;
    items.push_back({v.z, 1, i});
  }
  const auto& texts = frame.ui.worldTexts();
  for (size_t i = 0; i < texts.size(); ++i) {
    Vec3 v = invCam * (texts[i].position - camPos);
    if (v.z < nearZ || v.z > farZ) continue;
    items.push_back({v.z, 2, i});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  const float everywhere[4] = {-1e9f, -1e9f, 1e9f, 1e9f};
  const float plain[4] = {0, 0, 1, 0};
  const float disc[4] = {0, 0, 1, 1};
  for (const Item& it : items) {
    if (it.kind == 0) {
      const SpriteDraw& sd = frame.sprites[it.index];
      const Sprite* sprite = sd.sprite;
      const bool textured = sprite && sprite->texture && sprite->width > 0 && sprite->height > 0;
      const GlAtlas::Place* place = textured ? atlas_.OfTexture(sprite->texture) : nullptr;
      Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
      Vec3 ax = sd.rotation * Vec3{sd.scale.x * sd.size.x, 0, 0}, ay = sd.rotation * Vec3{0, sd.scale.y * sd.size.y, 0};
      Vec3 corners[4] = {
          sd.position + ax * (0 - pivot.x) + ay * (0 - pivot.y), sd.position + ax * (1 - pivot.x) + ay * (0 - pivot.y),
          sd.position + ax * (1 - pivot.x) + ay * (1 - pivot.y), sd.position + ax * (0 - pivot.x) + ay * (1 - pivot.y)};
      if (place) {
        // Sprite rows run top-down: the quad's bottom edge samples the region's last row.
        float u0 = static_cast<float>(sprite->x), u1 = static_cast<float>(sprite->x + sprite->width);
        float v0 = static_cast<float>(sprite->y + sprite->height), v1 = static_cast<float>(sprite->y);
        AddQuad(sceneQuads_, sceneRuns_, corners, *place, u0, v0, u1, v1, sd.color, everywhere, plain);
      } else {
        GlAtlas::Place white = atlas_.White(sceneRuns_.empty() ? 0 : sceneRuns_.back().page);
        AddQuad(sceneQuads_, sceneRuns_, corners, white, 0, 0, static_cast<float>(white.width),
                static_cast<float>(white.height), sd.color, everywhere, plain);
      }
    } else if (it.kind == 1) {
      const ParticleDraw& p = frame.particles[it.index];
      Vec3 v = invCam * (p.position - camPos);
      float r = std::max(0.5f * p.size, 0.5f * v.z / focal);  // never thinner than a pixel
      Vec3 corners[4] = {toWorld(v + Vec3{-r, -r, 0}), toWorld(v + Vec3{r, -r, 0}), toWorld(v + Vec3{r, r, 0}),
                         toWorld(v + Vec3{-r, r, 0})};
      GlAtlas::Place white = atlas_.White(sceneRuns_.empty() ? 0 : sceneRuns_.back().page);
      AddQuad(sceneQuads_, sceneRuns_, corners, white, 0, 0, static_cast<float>(white.width),
              static_cast<float>(white.height), p.color, everywhere, disc);
    } else {
      // A text in the scene: as large on screen as the software renderer makes it, on whole pixels, at its depth.
      const WorldText& wt = texts[it.index];
      Vec3 v = invCam * (wt.position - camPos);
      int px = static_cast<int>(wt.style.fontSize / v.z * focal + 0.5f);
      if (px < 2 || px > 512 || wt.style.color.a <= 0) continue;
      int column = static_cast<int>(wt.style.alignment) % 3;
      int line = static_cast<int>(wt.style.alignment) / 3;
      const GlAtlas::Place* place = TextPlace(wt.text, px, wt.style.bold, 0, column);
      if (!place) continue;
      float sx = halfW + v.x / v.z * focal, sy = halfH - v.y / v.z * focal;
      float left = std::lround(sx - place->width * (column * 0.5f));
      float top = std::lround(sy - place->height * (line * 0.5f));
      auto at = [&](float x, float y) { return toWorld({(x - halfW) * v.z / focal, (halfH - y) * v.z / focal, v.z}); };
      float right = left + place->width, bottom = top + place->height;
      Vec3 corners[4] = {at(left, bottom), at(right, bottom), at(right, top), at(left, top)};
      AddQuad(sceneQuads_, sceneRuns_, corners, *place, 0, static_cast<float>(place->height),
              static_cast<float>(place->width), 0, wt.style.color, everywhere, plain);
    }
  }
  glDisable(GL_CULL_FACE);
  SubmitQuads(sceneQuads_, sceneRuns_, viewProj.m);
  glDepthMask(GL_TRUE);
}

// Quads -------------------------------------------------------------------------

void GlRenderer::AddQuad(std::vector<QuadVertex>& vertices, std::vector<QuadRun>& runs, const Vec3 (&corners)[4],
                         const GlAtlas::Place& place, float u0, float v0, float u1, float v1, Color color,
                         const float (&clip)[4], const float (&fill)[4]) {
  // u0..u1, v0..v1 are texels of the picture placed at `place`, given from the quad's bottom-left to its top-right;
  // the vertices carry page texels, which the shader divides by the page's size when it draws.
  const float tu[4] = {u0, u1, u1, u0}, tv[4] = {v0, v0, v1, v1};
  const float lu[4] = {0, 1, 1, 0}, lv[4] = {0, 0, 1, 1};
  const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  if (runs.empty() || runs.back().page != place.page) runs.push_back({place.page, vertices.size(), 0});
  // Two triangles: 0 1 2 and 0 2 3.
  static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int k : kOrder) {
    QuadVertex q;
    q.position[0] = corners[k].x;
    q.position[1] = corners[k].y;
    q.position[2] = corners[k].z;
    q.uv[0] = static_cast<float>(place.x) + tu[k];
    q.uv[1] = static_cast<float>(place.y) + tv[k];
    std::memcpy(q.color, rgba, 4);
    q.local[0] = lu[k];
    q.local[1] = lv[k];
    std::memcpy(q.clip, clip, sizeof q.clip);
    std::memcpy(q.fill, fill, sizeof q.fill);
    vertices.push_back(q);
  }
  runs.back().count += 6;
  ++stats_.quads;
}

void GlRenderer::SubmitQuads(std::vector<QuadVertex>& vertices, std::vector<QuadRun>& runs, const float* matrix) {
  if (vertices.empty()) return;
  glUseProgram(quadProgram_);
  glUniformMatrix4fv(quadMatrix_, 1, GL_FALSE, matrix);
  glUniform1i(quadAtlas_, 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glBindVertexArray(quadVao_);
  Upload(GL_ARRAY_BUFFER, quadBuffer_, quadCapacity_, vertices.data(), vertices.size() * sizeof(QuadVertex));
  for (const QuadRun& run : runs) {
    glBindTexture(GL_TEXTURE_2D, atlas_.PageTexture(run.page));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    ++stats_.drawCalls;
  }
  glBindVertexArray(0);
  vertices.clear();
  runs.clear();
}

const GlAtlas::Place* GlRenderer::TextPlace(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align,
                                            int fitHeight) {
  if (text.empty()) return nullptr;
  // One mask per text, size, weight and layout (a text shrunk to fit a rect: per rect size).
  textKey_.clear();
  textKey_ += std::to_string(pixelSize);
  textKey_ += bold ? 'b' : 'r';
  textKey_ += std::to_string(wrapWidth);
  textKey_ += '/';
  textKey_ += std::to_string(fitHeight);
  textKey_ += '/';
  textKey_ += static_cast<char>('0' + align);
  textKey_ += '/';
  textKey_ += text;
  if (const GlAtlas::Place* place = atlas_.FindText(textKey_)) return place;
  const auto lineAlign = static_cast<TextLineAlign>(align);
  const TextMask* mask = fitHeight > 0 ? text_.RenderToFit(text, pixelSize, bold, wrapWidth, fitHeight, lineAlign)
                                       : text_.Render(text, pixelSize, bold, wrapWidth, lineAlign);
  if (!mask) return nullptr;
  return atlas_.AddText(textKey_, *mask);
}

// UI pass -----------------------------------------------------------------------

void GlRenderer::AddUiCommands(const DrawList& list) {
  // Backdrops "everywhere" are cut to what the window shows before they become quads.
  const UiRect view = ViewOfScreen(width_, height_);
  auto toPixelX = [&](float x) { return offsetX_ + x * scale_; };
  auto toPixelY = [&](float y) { return height_ - (offsetY_ + y * scale_); };  // rows top-down
  // A clip rect in whole pixels as the software renderer rounds it, then in GL's rows (bottom-up).
  auto clipOf = [&](const UiRect& r, float(&out)[4]) {
    auto round = [](double v, int lo, int hi) {
      return static_cast<float>(std::clamp(std::ceil(v - 0.5), static_cast<double>(lo), static_cast<double>(hi)));
    };
    float x0 = round(toPixelX(r.x), 0, width_), x1 = round(toPixelX(r.x + r.width), 0, width_);
    float top = round(toPixelY(r.y + r.height), 0, height_), bottom = round(toPixelY(r.y), 0, height_);
    out[0] = x0;
    out[1] = height_ - bottom;
    out[2] = x1;
    out[3] = height_ - top;
  };
  for (const DrawCommand& c : list.commands()) {
    float clip[4];
    clipOf(c.clip, clip);
    if (clip[0] >= clip[2] || clip[1] >= clip[3]) continue;
    if (c.kind == DrawCommand::Kind::Text) {
      if (c.style.color.a <= 0) continue;
      int px = static_cast<int>(c.style.fontSize * scale_ + 0.5f);
      if (px < 1) continue;
      int column = static_cast<int>(c.style.alignment) % 3;
      int line = static_cast<int>(c.style.alignment) / 3;
      float left = toPixelX(c.rect.x), top = toPixelY(c.rect.y + c.rect.height);
      float w = c.rect.width * scale_, h = c.rect.height * scale_;
      // As the software renderer lays it out: shrunk to fit its rect, broken at its width, or on its own lines.
      const bool fit = c.style.shrinkToFit && w > 0 && h > 0;
      const GlAtlas::Place* place =
          fit ? TextPlace(c.text, px, c.style.bold, static_cast<int>(w), column, static_cast<int>(h))
              : TextPlace(c.text, px, c.style.bold, c.style.wrap ? static_cast<int>(w) : 0, column);
      if (!place) continue;
      float x = std::lround(left + (w - place->width) * (column * 0.5f));
      float y = std::lround(top + (h - place->height) * (line * 0.5f));
      float x1 = x + place->width, y1 = y + place->height;
      Vec3 corners[4] = {{x, y1, 0}, {x1, y1, 0}, {x1, y, 0}, {x, y, 0}};
      const float plain[4] = {0, 0, 1, 0};
      AddQuad(uiQuads_, uiRuns_, corners, *place, 0, static_cast<float>(place->height),
              static_cast<float>(place->width), 0, c.style.color, clip, plain);
      continue;
    }
    if (c.rect.width <= 0 || c.rect.height <= 0 || c.color.a <= 0) continue;
    float amount = Clamp01(c.fill.amount);
    if (amount <= 0) continue;
    const Sprite* sprite = c.sprite.get();
    const GlAtlas::Place* place = nullptr;
    if (sprite) {
      if (!sprite->texture || sprite->width <= 0 || sprite->height <= 0) continue;  // an empty sprite draws nothing
      place = atlas_.OfTexture(sprite->texture);
      if (!place) continue;
    }
    // The rect's corners turned about its pivot, in canvas units, then pixels.
    const UiRect rect = RectWithinView(c, view);
    float pxc = rect.x + c.pivot.x * rect.width, pyc = rect.y + c.pivot.y * rect.height;
    float cs = std::cos(c.rotation * kDeg2Rad), sn = std::sin(c.rotation * kDeg2Rad);
    Vec3 corners[4];
    const float lx[4] = {rect.x, rect.x + rect.width, rect.x + rect.width, rect.x};
    const float ly[4] = {rect.y, rect.y, rect.y + rect.height, rect.y + rect.height};
    for (int k = 0; k < 4; ++k) {
      float dx = lx[k] - pxc, dy = ly[k] - pyc;
      corners[k] = {toPixelX(pxc + dx * cs - dy * sn), toPixelY(pyc + dx * sn + dy * cs), 0};
    }
    const float fill[4] = {static_cast<float>(c.fill.method), c.fill.origin != 0 ? 1.0f : 0.0f, amount, 0};
    if (place) {
      float u0 = static_cast<float>(sprite->x), u1 = static_cast<float>(sprite->x + sprite->width);
      float v0 = static_cast<float>(sprite->y + sprite->height), v1 = static_cast<float>(sprite->y);
      AddQuad(uiQuads_, uiRuns_, corners, *place, u0, v0, u1, v1, c.color, clip, fill);
    } else {
      // Plain colour from the white block of the page in use, so the run goes on.
      int page = uiRuns_.empty() ? 0 : uiRuns_.back().page;
      GlAtlas::Place white = atlas_.White(page);
      AddQuad(uiQuads_, uiRuns_, corners, white, 0, 0, static_cast<float>(white.width),
              static_cast<float>(white.height), c.color, clip, fill);
    }
  }
}

}  // namespace platform
