// GlRenderer: draws a FrameDescription with OpenGL 3.3 core / OpenGL ES 3.0,
// the same frame the SoftwareRenderer draws, into a framebuffer of its own
// (multisampled where the driver offers it), from which the picture is
// copied to the window or read back for a screenshot.
//
// A frame is a handful of draw calls: one instanced call per shape for the
// opaque ground layer (depth-tested, pushed back with a polygon offset and
// lifted layer by layer, so that what stands on the ground always shows and
// higher layers cover lower ones), one per shape for the other opaque meshes,
// the see-through meshes far to near, then one call for the sprites,
// particles and texts placed in the scene (far to near, blended), and one for
// the UI pass. Meshes are flat-shaded from one light and back faces culled.
// Pictures and texts come from one atlas (GlAtlas); texts are rasterised by
// the same TextRasterizer as the software renderer's and cached as textures.
// Needs its context current; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/GlAtlas.h"
#include "platform/backend/TextRasterizer.h"
#include "platform/core/Math.h"
#include "platform/media/DrawList.h"
#include "platform/media/FrameDescription.h"
#include "platform/media/Texture.h"

namespace platform {

class GlContext;
class World;

/// Counts of the last frame, for benchmarks and tests.
struct GlStats {
  int drawCalls = 0;
  int meshes = 0;         ///< mesh renderers drawn (not culled whole)
  int quads = 0;          ///< sprites, particles and texts in the scene, and UI quads
  int meshTriangles = 0;  ///< mesh triangles submitted (instances × their shape's triangles)
};

class GlRenderer {
 public:
  /// The direction light travels in, world space (as the software renderer's).
  Vec3 lightDirection = Vec3{0.35f, -1.0f, 0.55f}.Normalized();
  float ambient = 0.55f;

  /// Compiles the shaders on `context` (made current); throws Error when the driver refuses them.
  explicit GlRenderer(GlContext& context);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// Describes the frame of `world` and draws it at width × height pixels.
  void RenderFrame(World& world, int width, int height);
  /// Starts a frame of width × height pixels (at most the driver's largest
  /// framebuffer; throws Error when even a single-sampled one cannot be
  /// made) and draws the 3D pass and the UI pass of `frame`. More UI may be added with DrawUi until the frame is
  /// finished (by Finish, ReadFrame or Present).
  void Draw(const FrameDescription& frame, int width, int height);
  /// More of the UI pass, over what is there (the window's overlays).
  void DrawUi(const DrawList& list);
  /// Submits what is left of the frame. The multisampled picture is resolved
  /// when it is read or shown: straight into the window where it fills it.
  void Finish();
  /// The finished frame's pixels (RGBA, top row first) into `out`, resized to the frame.
  void ReadFrame(Texture& out);
  /// Copies the finished frame into the window's framebuffer (drawable
  /// pixels) at the given rect, black around it, and swaps. The frame can
  /// still be read afterwards.
  void Present(GlContext& context, int drawableWidth, int drawableHeight, int x, int y, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  /// Samples per pixel of the frame's framebuffer (0: no multisampling).
  int samples() const { return samples_; }
  /// What chose the sample count: "a software rasteriser", "a hardware driver", "BLINGROAD_MSAA=N".
  const std::string& samplesChosenBy() const { return samplesWhy_; }
  const GlStats& stats() const { return stats_; }
  TextRasterizer& text() { return text_; }

 private:
  struct GpuMesh {
    unsigned vao = 0, vertices = 0, indices = 0;
    int indexCount = 0;
  };
  struct Instance {
    float rows[12];  // the model matrix's first three rows
    float color[4];
    float lift;  // clip-space depth lift of a ground layer
  };
  struct Batch {
    const Mesh* mesh;
    bool mirrored;
    size_t first, count;  // into instances_
  };
  struct QuadVertex {
    float position[3];
    float uv[2];
    uint8_t color[4];
    float local[2];  // 0..1 across the quad, for fills and discs
    float clip[4];   // x0, y0, x1, y1 in framebuffer pixels (origin bottom-left)
    float fill[4];   // method, origin, amount, shape (1: disc)
  };
  struct QuadRun {
    int page;
    size_t first, count;  // vertices
  };

  void BeginFrame(int width, int height);
  /// The framebuffer holding the finished, single-sampled picture (resolved on first asking).
  unsigned FinishedPicture();
  void MakeTargets(int width, int height);
  void DropTargets();
  const GpuMesh& MeshOf(const Mesh& mesh);
  void DrawScene(const FrameDescription& frame);
  void DrawMeshBatches(const std::vector<Batch>& batches);
  void AddUiCommands(const DrawList& list);
  void SubmitQuads(std::vector<QuadVertex>& vertices, std::vector<QuadRun>& runs, const float* matrix);
  /// Appends a quad (corners in order bottom-left, bottom-right, top-right, top-left).
  void AddQuad(std::vector<QuadVertex>& vertices, std::vector<QuadRun>& runs, const Vec3 (&corners)[4],
               const GlAtlas::Place& place, float u0, float v0, float u1, float v1, Color color, const float (&clip)[4],
               const float (&fill)[4]);
  /// The atlas place of a text's mask (rasterised on first use), or null.
  /// With `fitHeight`, shrunk to fit wrapWidth × fitHeight pixels instead of broken at wrapWidth.
  const GlAtlas::Place* TextPlace(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align,
                                  int fitHeight = 0);

  GlContext& context_;
  unsigned meshProgram_ = 0, quadProgram_ = 0;
  int meshViewProj_ = -1, meshCamera_ = -1, meshLight_ = -1, meshAmbient_ = -1;
  int quadMatrix_ = -1, quadAtlas_ = -1;
  unsigned instanceBuffer_ = 0, quadVao_ = 0, quadBuffer_ = 0;
  size_t instanceCapacity_ = 0, quadCapacity_ = 0;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;

  // The frame's framebuffers: drawn into `drawFbo_` (multisampled when
  // samples_ > 0), resolved into the window or into `resolveFbo_` to be read
  // or scaled.
  unsigned drawFbo_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
  unsigned resolveFbo_ = 0, resolveColor_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0, maxSamples_ = 0;
  int wantedSamples_ = 0;                        // by the driver or BLINGROAD_MSAA (MultisampleChoice)
  std::string samplesWhy_;                       // what chose it, for the log
  int maxSize_ = 4096;                           // the largest framebuffer side the driver takes
  bool pending_ = false;                         // a frame is begun and not finished
  bool resolved_ = false;                        // this frame's picture is in resolveFbo_
  bool directResolve_ = false;                   // the window takes the multisampled picture straight
  bool directResolveProven_ = false;             // ... and the driver has done it once without an error
  unsigned colorFormat_ = 0;                     // GL_RGBA8, or GL_RGB8 to match the window (set once made)
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;  // canvas to pixels, as the software renderer's

  std::vector<Instance> instances_;
  std::vector<Batch> passes_[3];  // ground, opaque, see-through
  std::vector<QuadVertex> sceneQuads_, uiQuads_;
  std::vector<QuadRun> sceneRuns_, uiRuns_;
  std::vector<uint8_t> readback_;
  std::string textKey_;
  GlAtlas atlas_;
  TextRasterizer text_;
  GlStats stats_;
  FrameDescription frame_;  // reused from frame to frame
};

}  // namespace platform
