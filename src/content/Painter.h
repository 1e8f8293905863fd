// Painter: draws flat, anti-aliased shapes into a picture for the art that
// content makes in code. Each shape is a signed distance (negative inside);
// a pixel takes the shape's colour by its coverage, so every edge is smooth
// at any size. Shapes are laid out on a design grid (`gridWidth` units across
// the picture), so one drawing renders at any pixel size.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/media/Texture.h"

namespace content {

class Painter {
 public:
  /// A clear picture of `width` x `height` pixels, `gridWidth` design units across.
  Painter(int width, int height, float gridWidth);

  /// Design units per picture: across, and down (the same scale both ways).
  float gridWidth() const { return gridWidth_; }
  float gridHeight() const { return gridHeight_; }

  /// The whole picture from `top` (row 0) to `bottom`, over what is there.
  void VerticalGradient(platform::Color top, platform::Color bottom, float y0, float y1);
  /// Any shape inside the box `min`-`max`: `distance(point)` is its signed
  /// distance in design units, negative inside; in one colour, or shaded by
  /// `shade(point)`. Templates, so that the per-pixel calls inline.
  template <class DistanceFn>
  void Fill(platform::Vec2 min, platform::Vec2 max, DistanceFn&& distance, platform::Color color) {
    FillShaded(min, max, distance, [color](platform::Vec2) { return color; });
  }
  template <class DistanceFn, class ShadeFn>
  void FillShaded(platform::Vec2 min, platform::Vec2 max, DistanceFn&& distance, ShadeFn&& shade);

  void Circle(platform::Vec2 centre, float radius, platform::Color color);
  void Ellipse(platform::Vec2 centre, platform::Vec2 radii, platform::Color color);
  /// A ring `width` wide whose middle line has radius `radius`.
  void Ring(platform::Vec2 centre, float radius, float width, platform::Color color);
  /// A box with corners rounded by `radius`.
  void Box(platform::Vec2 min, platform::Vec2 max, platform::Color color, float radius = 0);
  /// A stroke from `a` to `b` with round ends, `width` thick.
  void Line(platform::Vec2 a, platform::Vec2 b, float width, platform::Color color);
  /// A stroke through `points`, round at the joints and ends.
  void Polyline(const std::vector<platform::Vec2>& points, float width, platform::Color color);
  /// A closed polygon (any winding; even-odd inside).
  void Polygon(const std::vector<platform::Vec2>& points, platform::Color color);
  /// A five-pointed star, one tip up.
  void Star(platform::Vec2 centre, float outer, float inner, platform::Color color);
  /// A four-pointed sparkle.
  void Sparkle(platform::Vec2 centre, float size, platform::Color color);
  /// Digits, '+', '-', 'x' and '%' drawn as strokes, centred on `centre`,
  /// `height` tall. Other characters leave a space.
  void Label(platform::Vec2 centre, float height, const char* text, float width, platform::Color color);

  /// The picture drawn so far.
  std::shared_ptr<platform::Texture> Picture() const;

  // Distances to basic shapes, for combining in Fill.
  static float BoxDistance(platform::Vec2 p, platform::Vec2 min, platform::Vec2 max, float radius = 0);
  static float SegmentDistance(platform::Vec2 p, platform::Vec2 a, platform::Vec2 b);
  static float PolygonDistance(platform::Vec2 p, const std::vector<platform::Vec2>& points);

 private:
  void Blend(int x, int y, platform::Color c, float coverage);

  int width_, height_;
  float gridWidth_, gridHeight_;
  float pixelsPerUnit_;
  std::vector<platform::Color> pixels_;  // straight alpha, row-major, top row first
};

template <class DistanceFn, class ShadeFn>
void Painter::FillShaded(platform::Vec2 min, platform::Vec2 max, DistanceFn&& distance, ShadeFn&& shade) {
  // One pixel of margin for the soft edge.
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x * pixelsPerUnit_)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y * pixelsPerUnit_)) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(max.x * pixelsPerUnit_)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(max.y * pixelsPerUnit_)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const platform::Vec2 p{(static_cast<float>(x) + 0.5f) / pixelsPerUnit_,
                             (static_cast<float>(y) + 0.5f) / pixelsPerUnit_};
      const float coverage = std::clamp(0.5f - distance(p) * pixelsPerUnit_, 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, shade(p), coverage);
    }
}

}  // namespace content
