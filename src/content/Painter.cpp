// Painter: anti-aliased shapes from signed distances, composited over one
// another in a float picture and handed out as a Texture. Each fill visits
// only the pixels of its box. Depends on platform/media's Texture only, so
// tools can draw without a World. Main thread (no shared state).
#include "content/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace content {

using namespace platform;

namespace {

float Length(Vec2 v) { return std::hypot(v.x, v.y); }

/// One glyph of the stroke font: polylines on a box 0.6 wide and 1 tall, y down.
struct Glyph {
  char c;
  std::vector<std::vector<Vec2>> strokes;
};

// The table is built on the first call and kept for the program's life. A closed shape repeats its
// first point at the end, as '0' does, because Polyline doesn't join the last point to the first.
const std::vector<Glyph>& Glyphs() {
  static const std::vector<Glyph> glyphs = {
      {'0',
       {{{0.15f, 0},
         {0.45f, 0},
         {0.6f, 0.15f},
         {0.6f, 0.85f},
         {0.45f, 1},
         {0.15f, 1},
         {0, 0.85f},
         {0, 0.15f},
         {0.15f, 0}}}},
      {'1', {{{0.1f, 0.2f}, {0.35f, 0}, {0.35f, 1}}}},
      {'2', {{{0, 0.2f}, {0.15f, 0}, {0.45f, 0}, {0.6f, 0.15f}, {0.6f, 0.35f}, {0, 1}, {0.6f, 1}}}},
      {'3',
       {{{0, 0},
         {0.6f, 0},
         {0.28f, 0.4f},
         {0.45f, 0.4f},
         {0.6f, 0.55f},
         {0.6f, 0.85f},
         {0.45f, 1},
         {0.15f, 1},
         {0, 0.85f}}}},
      {'4', {{{0.45f, 1}, {0.45f, 0}, {0, 0.7f}, {0.62f, 0.7f}}}},
      {'5',
       {{{0.6f, 0},
         {0.05f, 0},
         {0, 0.45f},
         {0.4f, 0.4f},
         {0.6f, 0.55f},
         {0.6f, 0.85f},
         {0.45f, 1},
         {0.1f, 1},
         {0, 0.9f}}}},
      {'6',
       {{{0.55f, 0.05f},
         {0.35f, 0},
         {0.15f, 0},
         {0, 0.2f},
         {0, 0.85f},
         {0.15f, 1},
         {0.45f, 1},
         {0.6f, 0.85f},
         {0.6f, 0.6f},
         {0.45f, 0.45f},
         {0.15f, 0.45f},
         {0, 0.6f}}}},
      {'7', {{{0, 0}, {0.6f, 0}, {0.2f, 1}}}},
      {'8',
       {{{0.3f, 0.45f},
         {0.05f, 0.35f},
         {0.05f, 0.1f},
         {0.15f, 0},
         {0.45f, 0},
         {0.55f, 0.1f},
         {0.55f, 0.35f},
         {0.3f, 0.45f},
         {0, 0.6f},
         {0, 0.88f},
         {0.12f, 1},
         {0.48f, 1},
         {0.6f, 0.88f},
         {0.6f, 0.6f},
         {0.3f, 0.45f}}}},
      {'9',
       {{{0.05f, 0.95f},
         {0.25f, 1},
         {0.45f, 1},
         {0.6f, 0.8f},
         {0.6f, 0.15f},
         {0.45f, 0},
         {0.15f, 0},
         {0, 0.15f},
         {0, 0.4f},
         {0.15f, 0.55f},
         {0.45f, 0.55f},
         {0.6f, 0.4f}}}},
      {'+', {{{0, 0.5f}, {0.6f, 0.5f}}, {{0.3f, 0.2f}, {0.3f, 0.8f}}}},
      {'-', {{{0.05f, 0.5f}, {0.55f, 0.5f}}}},
      {'x', {{{0.05f, 0.35f}, {0.55f, 1}}, {{0.55f, 0.35f}, {0.05f, 1}}}},
      {'h', {{{0, 0}, {0, 1}}, {{0, 0.55f}, {0.15f, 0.4f}, {0.45f, 0.4f}, {0.6f, 0.55f}, {0.6f, 1}}}},
  };
  return glyphs;
}

}  // namespace

// The sizes are raised to at least 1 first, and the later members use those raised values, so
// their declaration order matters. With 800 x 600 pixels and a grid 400 across, the grid is 300
// down and a unit is 2 pixels. `gridWidth` must not be zero, since it divides.
Painter::Painter(int width, int height, float gridWidth)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      gridWidth_(gridWidth),
      gridHeight_(gridWidth * static_cast<float>(height_) / static_cast<float>(width_)),
      pixelsPerUnit_(static_cast<float>(width_) / gridWidth),
      pixels_(static_cast<size_t>(width_) * height_, Color::clear()) {}

// Puts `c` over the pixel in straight alpha: colours are weighted by alpha, then divided by the
// combined alpha. Half-opaque white over opaque black has weights 0.5 and 0.5 and gives opaque mid
// grey. The position isn't checked here, so callers must clip to the picture.
void Painter::Blend(int x, int y, Color c, float coverage) {
  float a = c.a * coverage;
  if (a <= 0) return;
  Color& d = pixels_[static_cast<size_t>(y) * width_ + x];
  float out = a + d.a * (1 - a);
  if (out <= 0) return;
  float keep = d.a * (1 - a);
  // On a clear pixel `keep` is 0 and `out` equals `a`, so the shape's colour goes in unchanged and
  // the clear pixel's own colour doesn't tint soft edges.
  d = {(c.r * a + d.r * keep) / out, (c.g * a + d.g * keep) / out, (c.b * a + d.b * keep) / out, out};
}

void Painter::VerticalGradient(Color top, Color bottom, float y0, float y1) {
  for (int y = 0; y < height_; ++y) {
    float gy = (static_cast<float>(y) + 0.5f) / pixelsPerUnit_;
    // Rows above `y0` take `top` and rows below `y1` take `bottom`. When `y1` is not greater than
    // `y0`, the whole picture takes `top`, which also avoids dividing by zero.
    float t = y1 > y0 ? std::clamp((gy - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
    Color c = Color::Lerp(top, bottom, t);
    for (int x = 0; x < width_; ++x) Blend(x, y, c, 1);
  }
}

void Painter::Circle(Vec2 c, float r, Color color) {
  Fill(
      {c.x - r, c.y - r}, {c.x + r, c.y + r},
      [c, r](Vec2 p) {
        return Length({p.x - c.x, p.y - c.y}) - r;
      },
      color);
}

void Painter::Ellipse(Vec2 c, Vec2 radii, Color color) {
  const float small = std::min(radii.x, radii.y);
  Fill(
      {c.x - radii.x, c.y - radii.y}, {c.x + radii.x, c.y + radii.y},
      [c, radii, small](Vec2 p) {
        // Scaling by the smaller radius turns the ratio into approximate design units. With radii
        // 20 and 10, a point 2 units past the short side gives 2, but one 2 units past the long
        // side gives 1, so the edge is softer there.
        return (Length({(p.x - c.x) / radii.x, (p.y - c.y) / radii.y}) - 1) * small;
      },
      color);
}

void Painter::Ring(Vec2 c, float r, float width, Color color) {
  float outer = r + width / 2;
  Fill(
      {c.x - outer, c.y - outer}, {c.x + outer, c.y + outer},
      [c, r, width](Vec2 p) {
        // Distance from the middle line, less half the width: with radius 30 and width 5, a point
        // 30 from the centre gives -2.5 and one at 33 gives 0.5.
        return std::abs(Length({p.x - c.x, p.y - c.y}) - r) - width / 2;
      },
      color);
}

float Painter::BoxDistance(Vec2 p, Vec2 min, Vec2 max, float radius) {
  Vec2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
  // The box shrinks by `radius` and the final subtraction grows it back, which rounds the corners.
  // For a 10 x 10 box with radius 2, the centre gives -3 - 2 = -5, its true depth.
  Vec2 half{(max.x - min.x) / 2 - radius, (max.y - min.y) / 2 - radius};
  float qx = std::abs(p.x - centre.x) - half.x, qy = std::abs(p.y - centre.y) - half.y;
  float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

void Painter::Box(Vec2 min, Vec2 max, Color color, float radius) {
  Fill(
      min, max, [min, max, radius](Vec2 p) { return BoxDistance(p, min, max, radius); }, color);
}

float Painter::SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  float vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
  // Clamping `t` to the segment makes points past an end measure to that end, which gives strokes
  // round caps. From (0,0) to (10,0), the point (13,4) has t 1.3, clamped to 1, and distance 5. A
  // zero-length segment measures to `a`.
  float t = len2 > 0 ? std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / len2, 0.0f, 1.0f) : 0.0f;
  return Length({p.x - a.x - t * vx, p.y - a.y - t * vy});
}

void Painter::Line(Vec2 a, Vec2 b, float width, Color color) { Polyline({a, b}, width, color); }

void Painter::Polyline(const std::vector<Vec2>& points, float width, Color color) {
  if (points.empty()) return;
  Vec2 min = points[0], max = points[0];
  for (Vec2 q : points) {
    min = {std::min(min.x, q.x), std::min(min.y, q.y)};
    max = {std::max(max.x, q.x), std::max(max.y, q.y)};
  }
  const float half = width / 2;
  Fill(
      {min.x - half, min.y - half}, {max.x + half, max.y + half},
      [&points, half](Vec2 p) {
        // Starting from the first point lets a single point paint a round dot. Taking the nearest
        // segment fills the stroke as one shape, so a translucent colour isn't blended twice at
        // the joints.
        float d = Length({p.x - points[0].x, p.y - points[0].y});
        for (size_t i = 1; i < points.size(); ++i) d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
        return d - half;
      },
      color);
}

float Painter::PolygonDistance(Vec2 p, const std::vector<Vec2>& v) {
  float d = 1e9f;
  bool inside = false;
  // `j` trails `i` and starts at the last vertex, so the closing edge is included.
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    d = std::min(d, SegmentDistance(p, v[j], v[i]));
    // Counts edges crossed by a ray to the right. Comparing both ends with the same strict test
    // counts a shared vertex once and skips horizontal edges, so the division is never by zero.
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return inside ? -d : d;
}

void Painter::Polygon(const std::vector<Vec2>& points, Color color) {
  if (points.size() < 3) return;
  Vec2 min = points[0], max = points[0];
  for (Vec2 q : points) {
    min = {std::min(min.x, q.x), std::min(min.y, q.y)};
    max = {std::max(max.x, q.x), std::max(max.y, q.y)};
  }
  Fill(
      min, max, [&points](Vec2 p) { return PolygonDistance(p, points); }, color);
}

void Painter::Star(Vec2 c, float outer, float inner, Color color) {
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    float a = kPi * static_cast<float>(i) / 5;
    float r = i % 2 ? inner : outer;
    // Points lie 36 degrees apart, alternating outer and inner; y runs down, so subtracting the
    // cosine puts the first tip at the top.
    points.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
  }
  Polygon(points, color);
}

void Painter::Sparkle(Vec2 c, float s, Color color) {
  // Inner corners at 0.22 of the size lie well inside the straight line between tips, which passes
  // at 0.5, so the sides pinch inward.
  float n = s * 0.22f;
  Polygon({{c.x, c.y - s},
           {c.x + n, c.y - n},
           {c.x + s, c.y},
           {c.x + n, c.y + n},
           {c.x, c.y + s},
           {c.x - n, c.y + n},
           {c.x - s, c.y},
           {c.x - n, c.y - n}},
          color);
}

void Painter::Label(Vec2 centre, float height, const char* text, float width, Color color) {
  const float advance = height * 0.82f;
  const size_t count = std::strlen(text);
  // The last character's trailing gap is left out of the centring. At height 10 the advance is 8.2
  // and the gap 2.2, so two characters span 14.2 and start 7.1 left of the centre.
  float x = centre.x - (static_cast<float>(count) * advance - (advance - 0.6f * height)) / 2;
  const float top = centre.y - height / 2;
  for (size_t i = 0; i < count; ++i, x += advance)
    for (const Glyph& g : Glyphs())
      if (g.c == text[i])
        for (const auto& stroke : g.strokes) {
          std::vector<Vec2> points;
          for (Vec2 q : stroke) points.push_back({x + q.x * height, top + q.y * height});
          Polyline(points, width, color);
        }
}

std::shared_ptr<Texture> Painter::Picture() const {
  // Each call copies into a new texture, so later drawing doesn't alter one already handed out.
  auto texture = std::make_shared<Texture>(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) texture->SetPixel(x, y, pixels_[static_cast<size_t>(y) * width_ + x]);
  return texture;
}

}  // namespace content
