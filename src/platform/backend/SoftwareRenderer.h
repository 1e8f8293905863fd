// SoftwareRenderer: draws one frame of the game into an RGBA texture (or any
// 32-bit pixel memory of either channel order, such as a window's own
// surface, so that showing it needs no conversion), with no GPU and no
// display. --screenshot writes what it drew as PNG.
//
// A frame is drawn from its FrameDescription (the registered cameras, meshes,
// sprites, particles and the UI painters' DrawList, as plain data): clear to
// the camera's background; the 3D pass (every mesh seen from the camera, flat-shaded from one light, back
// faces and what lies outside the view culled, clipped at the near plane,
// then painted far to near with the ground layer first; sprite renderers as
// unlit two-sided grids of cells sampled from their sprites; particles,
// Text3D components and world texts sorted in with the triangles); then the UI pass, the DrawList that
// the DrawSources painters fill, scaled from the 1080×1920 canvas into the
// target (letterboxed when the aspect differs). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend/TextRasterizer.h"
#include "platform/core/Math.h"
#include "platform/media/DrawList.h"
#include "platform/media/FrameDescription.h"
#include "platform/media/Texture.h"

namespace platform {

class World;

/// The order of a pixel's bytes in memory: Rgba as a Texture holds them, Bgra
/// as most desktop windows do (SDL's ARGB8888 and RGB888 on a little-endian CPU).
enum class PixelOrder : uint8_t { Rgba, Bgra };

/// 32-bit pixels to draw into: `pitch` bytes from one row to the next (a
/// multiple of 4, at least width * 4), top row first. Not owned.
struct PixelTarget {
  uint8_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;
  PixelOrder order = PixelOrder::Rgba;
};

/// Counts of the last frame, for benchmarks and tests.
struct RenderStats {
  int objects = 0;    ///< mesh renderers drawn (not culled whole)
  int triangles = 0;  ///< triangles painted after culling and clipping
  int particles = 0;
  int uiCommands = 0;
};

class SoftwareRenderer {
 public:
  /// The direction light travels in, world space.
  Vec3 lightDirection = Vec3{0.35f, -1.0f, 0.55f}.Normalized();
  /// Share of a face's colour it keeps when facing away from the light.
  float ambient = 0.55f;

  /// Describes the frame of `world` and draws it into `target` (its size is the screen).
  void RenderFrame(World& world, Texture& target);
  void RenderFrame(World& world, const PixelTarget& target);
  /// Draws a described frame: the 3D pass, then the UI pass over it.
  void Draw(const FrameDescription& frame, Texture& target);
  void Draw(const FrameDescription& frame, const PixelTarget& target);

  // Building blocks, used by Draw and by tests ----------------------------------
  void Begin(Texture& target);
  void Begin(const PixelTarget& target);
  void Clear(Color color);
  /// The 3D pass, with the scene's texts sorted in.
  void DrawScene(const FrameDescription& frame);
  /// The UI pass: commands in order, over what is there.
  void DrawUi(const DrawList& list);
  /// Canvas units to target pixels (1 canvas unit = scale() pixels).
  float scale() const { return scale_; }

  const RenderStats& stats() const { return stats_; }
  TextRasterizer& text() { return text_; }

 private:
  struct ScreenTri {
    float x[3], y[3];
    uint32_t color;
    uint8_t alpha;
  };
  struct Dot {
    float x, y, radius;
    uint32_t color;
    uint8_t alpha;
  };
  struct Label {
    float x, y;
    int pixelSize;
    const WorldText* text;
  };
  struct Item {
    float depth;
    float height;    // ground layer: world y of the object, lower drawn first
    uint8_t ground;  // 1: ground layer, drawn first
    uint8_t kind;    // 0 triangle, 1 dot, 2 label
    uint32_t index;
  };
  struct PixelRect {
    int x0, y0, x1, y1;  // x1, y1 exclusive
  };

  void FillTriangle(const ScreenTri& t);
  void FillDisc(const Dot& d);
  void DrawImage(const DrawCommand& c);
  void DrawTextBlock(float left, float top, float width, float height, const std::string& text, const TextStyle& style,
                     int pixelSize, PixelRect clip, bool wrap);
  PixelRect ToPixels(const UiRect& r) const;
  void BlendPixel(uint32_t* p, uint32_t rgb, unsigned alpha);
  /// r, g, b as a pixel of the target's order (alpha byte 0).
  uint32_t Pack(uint8_t r, uint8_t g, uint8_t b) const;
  uint32_t Pack(Color c) const;
  uint32_t* Row(int y) const;

  uint8_t* bytes_ = nullptr;  // the target's first row
  size_t pitch_ = 0;          // bytes from row to row
  PixelOrder order_ = PixelOrder::Rgba;
  int width_ = 0, height_ = 0;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;

  std::vector<ScreenTri> tris_;
  std::vector<Dot> dots_;
  std::vector<Label> labels_;
  std::vector<Item> items_;
  FrameDescription frame_;  // reused from frame to frame
  TextRasterizer text_;
  RenderStats stats_;
};

}  // namespace platform
