// SoftwareRenderer: scanline rasterizer for flat-shaded triangles, dots,
// sprites and text masks into an RGBA texture.
#include "platform/backend/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// Clamping comes before the cast because converting an out-of-range float to a byte is undefined.
// Rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
inline uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// r, g, b bytes packed as they lie in memory (alpha byte left 0).
inline uint32_t PackRgb(uint8_t r, uint8_t g, uint8_t b) {
  uint8_t bytes[4] = {r, g, b, 0};
  uint32_t v;
  std::memcpy(&v, bytes, 4);
  return v;
}
inline uint32_t PackRgb(Color c) { return PackRgb(ToByte(c.r), ToByte(c.g), ToByte(c.b)); }

// Sets the fourth byte in memory, which is the top of the integer on a little-endian CPU and the
// bottom on a big-endian one, hence the trip through a byte array.
inline uint32_t Opaque(uint32_t rgb) {
  uint8_t bytes[4];
  std::memcpy(bytes, &rgb, 4);
  bytes[3] = 255;
  std::memcpy(&rgb, bytes, 4);
  return rgb;
}

// Plain 3×3 rotation-and-scale applied as columns.
struct Basis {
  // cx, cy and cz are where the object's unit axes land in camera space with its scale folded in,
  // and t is its origin there, so Apply needs no quaternion work per vertex.
  Vec3 cx, cy, cz, t;
  Vec3 Apply(Vec3 v) const { return cx * v.x + cy * v.y + cz * v.z + t; }
};

}  // namespace

// Must run before Clear, DrawScene or DrawUi, which all read the pointer, size and scale set here.
// The pointer goes straight into the texture's storage, so the texture must neither go away nor be
// resized while drawing.
void SoftwareRenderer::Begin(Texture& target) {
  target_ = &target;
  width_ = target.width();
  height_ = target.height();
  pixels_ = reinterpret_cast<uint32_t*>(target.pixels().data());
  // The smaller ratio lets the whole canvas fit, and the offsets centre it. A 540×1200 target
  // gives min(0.5, 0.625) = 0.5, offsetX 0 and offsetY (1200 - 960) / 2 = 120.
  scale_ = std::min(width_ / kCanvasWidth, height_ / kCanvasHeight);
  offsetX_ = (width_ - kCanvasWidth * scale_) / 2;
  offsetY_ = (height_ - kCanvasHeight * scale_) / 2;
  stats_ = {};
}

void SoftwareRenderer::Clear(Color color) {
  uint32_t v = Opaque(PackRgb(color));
  std::fill(pixels_, pixels_ + static_cast<size_t>(width_) * height_, v);
}

void SoftwareRenderer::RenderFrame(World& world, Texture& target) {
  DescribeFrame(world, frame_);
  Draw(frame_, target);
}

void SoftwareRenderer::Draw(const FrameDescription& frame, Texture& target) {
  Begin(target);
  // Without a camera the frame is black and DrawScene returns at once, but the UI is still drawn.
  Clear(frame.camera ? frame.camera->background : Color::black());
  // Texts placed in the scene (Text3D, through the UI's painter) are sorted in with the 3D picture.
  DrawScene(frame);
  DrawUi(frame.ui);
  // Comes after both passes, since each of them draws text through text_.
  text_.EndFrame();
}

// Mixes the source over what is there. The result is always stored opaque, and the destination's
// own alpha plays no part.
inline void SoftwareRenderer::BlendPixel(uint32_t* p, uint32_t rgb, unsigned alpha) {
  if (alpha >= 255) {
    *p = Opaque(rgb);
    return;
  }
  if (alpha == 0) return;
  // Two channels at a time in one integer; which channels sit where does not
  // matter, and the alpha byte is set afterwards, so this is endian-neutral.
  uint32_t a = alpha + (alpha >> 7);  // 0..256, so 255 keeps the source exactly
  // a and inv add up to 256, so a channel's weighted sum is at most 255 * 256 and cannot carry
  // into its neighbour. White at alpha 128 over black: a = 129, and 255 * 129 >> 8 = 128.
  uint32_t inv = 256 - a;
  uint32_t d = *p;
  uint32_t rb = (((rgb & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * inv) >> 8) & 0x00ff00ffu;
  uint32_t g = (((rgb & 0x0000ff00u) * a + (d & 0x0000ff00u) * inv) >> 8) & 0x0000ff00u;
  // The top byte is shifted down before multiplying, as its product would not fit in 32 bits if
  // left in place.
  uint32_t hi = ((((rgb >> 24) & 0xffu) * a + ((d >> 24) & 0xffu) * inv) >> 8) << 24;
  *p = Opaque(rb | g | hi);
}

// 3D pass ------------------------------------------------------------------

void SoftwareRenderer::DrawScene(const FrameDescription& frame) {
  if (!frame.camera || width_ <= 0 || height_ <= 0) return;
  const CameraView& camera = *frame.camera;
  // Clearing keeps the vectors' capacity, so later frames reuse the memory. Item indices refer to
  // these lists, so all four are emptied together.
  tris_.clear();
  dots_.clear();
  labels_.clear();
  items_.clear();

  // Everything below works in camera space: subtract the camera's position, then undo its
  // rotation. The camera then sits at the origin looking along +z.
  const Quat invCam = camera.rotation.Inverse();
  const Vec3 camPos = camera.position;
  const ViewVolume volume(camera, width_, height_);
  const float nearZ = volume.nearZ, farZ = volume.farZ;
  const float focal = volume.focal, halfW = volume.halfW, halfH = volume.halfH;
  // Turned into camera space once, so faces can be lit with their camera-space normals. Normalised
  // again because lightDirection is public and may be set to any length.
  const Vec3 light = invCam * lightDirection.Normalized();

  auto outsideView = [&](Vec3 c, float r) { return volume.Outside(c, r); };

  // Clips a camera-space triangle at the near plane (into 0, 1 or 2
  // triangles) and queues what lands on screen.
  auto emitTriangle = [&](const Vec3(&v)[3], uint32_t color, uint8_t alpha, float depth, float groundHeight,
                          bool groundLayer) {
    // Cutting a triangle with one plane leaves at most four corners. One corner behind the plane
    // gives 2 kept + 2 cut = 4 (two triangles), two behind give 1 + 2 = 3 (one triangle).
    Vec3 poly[4];
    int count = 0;
    for (int k = 0; k < 3; ++k) {
      Vec3 a = v[k], c = v[(k + 1) % 3];
      bool ain = a.z >= nearZ, cin = c.z >= nearZ;
      if (ain) poly[count++] = a;
      // Adds the point where the edge crosses the plane. With a.z = 1, c.z = 5 and nearZ = 2 the
      // share is 1 / 4. The divisor is not zero, since the two ends lie on different sides.
      if (ain != cin) poly[count++] = Vec3::Lerp(a, c, (nearZ - a.z) / (c.z - a.z));
    }
    // Splits the polygon into a fan around its first corner; with no corners left the loop does
    // not run.
    for (int k = 1; k + 1 < count; ++k) {
      const Vec3* corner[3] = {&poly[0], &poly[k], &poly[k + 1]};
      ScreenTri st;
      for (int j = 0; j < 3; ++j) {
        // The perspective divide has to follow the clipping, which has removed corners at or
        // behind the camera.
        float inv = 1.0f / corner[j]->z;
        st.x[j] = halfW + corner[j]->x * inv * focal;
        st.y[j] = halfH - corner[j]->y * inv * focal;
      }
      // Drops a triangle only when all three corners lie past the same screen edge. One that
      // merely passes by a screen corner may get through, and FillTriangle limits its spans to the
      // target.
      if ((st.x[0] < 0 && st.x[1] < 0 && st.x[2] < 0) || (st.x[0] > width_ && st.x[1] > width_ && st.x[2] > width_) ||
          (st.y[0] < 0 && st.y[1] < 0 && st.y[2] < 0) || (st.y[0] > height_ && st.y[1] > height_ && st.y[2] > height_))
        continue;
      st.color = color;
      st.alpha = alpha;
      // The index is taken before the push_back below, so it names the triangle about to be added.
      // Both halves of a clipped face carry the whole face's depth and so sort together.
      items_.push_back(
          {depth, groundHeight, static_cast<uint8_t>(groundLayer), 0, static_cast<uint32_t>(tris_.size())});
      tris_.push_back(st);
    }
  };

  for (const MeshDraw& md : frame.meshes) {
    const Mesh& mesh = *md.mesh;
    Vec3 s = md.scale;
    Quat q = invCam * md.rotation;
    // Scale is applied along the object's own axes before the rotation, so an uneven scale
    // stretches the mesh and not the view.
    Basis b{q * Vec3{s.x, 0, 0}, q * Vec3{0, s.y, 0}, q * Vec3{0, 0, s.z}, invCam * (md.position - camPos)};
    float maxScale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    // The largest axis scale keeps the bounding sphere around an unevenly scaled mesh: radius 2 at
    // scale (1, 3, 1) is tested as 6. A mesh flat in one axis still passes, one scaled to nothing
    // does not.
    if (maxScale <= 0 || outsideView(b.t, mesh.radius * maxScale)) continue;
    ++stats_.objects;
    // An odd number of negative scales turns the winding inside out, which would make the facing
    // test below drop the visible faces. Swapping two corners restores it; two negative scales
    // amount to a rotation and need no swap.
    bool mirrored = s.x * s.y * s.z < 0;
    Color base = md.color;
    uint8_t alpha = ToByte(base.a);
    if (alpha == 0) continue;
    bool groundLayer = md.ground;
    // Ground pieces stacked on each other (a track on a field) paint lowest first.
    float groundHeight = md.position.y;

    const auto& pos = mesh.positions;
    const auto& idx = mesh.indices;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      Vec3 v[3] = {b.Apply(pos[idx[i]]), b.Apply(pos[idx[i + 1]]), b.Apply(pos[idx[i + 2]])};
      if (mirrored) std::swap(v[1], v[2]);
      Vec3 n = Vec3::Cross(v[1] - v[0], v[2] - v[0]);
      // Edge-on and zero-area triangles give 0 and are dropped too, so Normalized below does not
      // meet a zero normal.
      if (Vec3::Dot(n, v[0]) >= 0) continue;  // faces away from the camera at the origin
      if (v[0].z < nearZ && v[1].z < nearZ && v[2].z < nearZ) continue;
      // There is no clipping at the far plane: a triangle with one corner nearer than farZ is
      // drawn whole.
      if (v[0].z > farZ && v[1].z > farZ && v[2].z > farZ) continue;
      n = n.Normalized();
      // Light travels along `light`, so a face looking into it has a negative dot product. At
      // ambient 0.55 a face hit head-on gets 1, one tilted by 60 degrees 0.55 + 0.45 * 0.5 =
      // 0.775, one turned away 0.55.
      float lit = ambient + (1 - ambient) * std::max(0.0f, -Vec3::Dot(n, light));
      uint32_t color = PackRgb(base * lit);
      float depth = (v[0].z + v[1].z + v[2].z) / 3;

      emitTriangle(v, color, alpha, depth, groundHeight, groundLayer);
    }
  }

  // Sprites: flat and unlit, seen from both sides, drawn as a grid of cells
  // sampled from the sprite (so a round ball reads round).
  for (const SpriteDraw& sd : frame.sprites) {
    Vec3 s = sd.scale;
    Quat q = invCam * sd.rotation;
    // The sprite's full width and height as camera-space edges; the cell corners below are
    // fractions of these two.
    Vec3 ax = q * Vec3{s.x * sd.size.x, 0, 0}, ay = q * Vec3{0, s.y * sd.size.y, 0};
    Vec3 origin = invCam * (sd.position - camPos);
    const Sprite* sprite = sd.sprite;
    Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    // With the pivot on a corner, the opposite corner is up to 1.41 times the longer side away, so
    // 1.5 covers pivots anywhere within the sprite.
    if (outsideView(origin, std::max(ax.Length(), ay.Length()) * 1.5f)) continue;
    ++stats_.objects;
    const bool textured = sprite && sprite->texture && sprite->width > 0 && sprite->height > 0;
    // A textured sprite costs up to 288 triangles before clipping; without a texture a single
    // tinted quad is enough.
    const int cells = textured ? 12 : 1;
    for (int cy = 0; cy < cells; ++cy)
      for (int cx = 0; cx < cells; ++cx) {
        Color c = sd.color;
        if (textured) {
          // Sprite rows run top-down; the cell grid runs bottom-up.
          int px = sprite->x + std::min(sprite->width - 1, static_cast<int>((cx + 0.5f) * sprite->width / cells));
          // Samples the cell's centre. For a sprite 24 pixels high, cy = 0 gives 11.5 * 24 / 12 =
          // 23, the bottom row.
          int py =
              sprite->y + std::min(sprite->height - 1, static_cast<int>((cells - cy - 0.5f) * sprite->height / cells));
          Color p = sprite->texture->GetPixel(std::clamp(px, 0, sprite->texture->width() - 1),
                                              std::clamp(py, 0, sprite->texture->height() - 1));
          c = {c.r * p.r, c.g * p.g, c.b * p.b, c.a * p.a};
        }
        uint8_t alpha = ToByte(c.a);
        // Skipping clear cells both saves triangles and gives the sprite its outline.
        if (alpha == 0) continue;
        // Measured from the pivot, so the pivot lands on the object's position. One cell with
        // pivot 0.5 runs from -0.5 to 0.5.
        float u0 = static_cast<float>(cx) / cells - pivot.x, u1 = static_cast<float>(cx + 1) / cells - pivot.x;
        float v0 = static_cast<float>(cy) / cells - pivot.y, v1 = static_cast<float>(cy + 1) / cells - pivot.y;
        Vec3 p00 = origin + ax * u0 + ay * v0, p10 = origin + ax * u1 + ay * v0;
        Vec3 p01 = origin + ax * u0 + ay * v1, p11 = origin + ax * u1 + ay * v1;
        // The middle of two opposite corners is the cell's centre, and both of its triangles share
        // that depth.
        float depth = (p00.z + p11.z) / 2;
        uint32_t color = PackRgb(c);
        Vec3 a[3] = {p00, p10, p11}, b[3] = {p00, p11, p01};
        emitTriangle(a, color, alpha, depth, 0, false);
        emitTriangle(b, color, alpha, depth, 0, false);
      }
  }

  for (const ParticleDraw& p : frame.particles) {
    Vec3 v = invCam * (p.position - camPos);
    if (v.z < nearZ || v.z > farZ) continue;
    // The depth test above must come before these divisions. Size 0.2 at depth 10 with focal 1000
    // gives a radius of 0.5 * 0.2 / 10 * 1000 = 10 pixels.
    Dot d{halfW + v.x / v.z * focal, halfH - v.y / v.z * focal, 0.5f * p.size / v.z * focal, PackRgb(p.color),
          ToByte(p.color.a)};
    if (d.alpha == 0 || d.x + d.radius < 0 || d.x - d.radius > width_ || d.y + d.radius < 0 || d.y - d.radius > height_)
      continue;
    items_.push_back({v.z, 0, 0, 1, static_cast<uint32_t>(dots_.size())});
    dots_.push_back(d);
  }

  for (const WorldText& wt : frame.ui.worldTexts()) {
    Vec3 v = invCam * (wt.position - camPos);
    if (v.z < nearZ || v.z > farZ) continue;
    int px = static_cast<int>(wt.style.fontSize / v.z * focal + 0.5f);
    // Texts outside these sizes are skipped, not clamped, so a label disappears when the camera
    // comes very close, and the scene asks for no glyphs above 512 pixels.
    if (px < 2 || px > 512) continue;
    items_.push_back({v.z, 0, 0, 2, static_cast<uint32_t>(labels_.size())});
    // The label points at the text, so the frame's draw list must stay unchanged until the loop
    // below has painted it.
    labels_.push_back({halfW + v.x / v.z * focal, halfH - v.y / v.z * focal, px, &wt});
  }

  // Painter's order: the ground layer first (lowest piece first), then far to near.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    // There is no depth buffer: this order alone decides what covers what, which is why triangles,
    // dots and labels share one list. Height counts only between two ground pieces, and equal
    // heights fall back to depth. Items equal in everything come in no fixed order.
    if (a.ground != b.ground) return a.ground > b.ground;
    if (a.ground && a.height != b.height) return a.height < b.height;
    return a.depth > b.depth;
  });
  PixelRect screen{0, 0, width_, height_};
  for (const Item& it : items_) {
    switch (it.kind) {
      case 0:
        FillTriangle(tris_[it.index]);
        ++stats_.triangles;
        break;
      case 1:
        FillDisc(dots_[it.index]);
        ++stats_.particles;
        break;
      default: {
        const Label& l = labels_[it.index];
        DrawTextBlock(l.x, l.y, 0, 0, l.text->text, l.text->style, l.pixelSize, screen, false);
      }
    }
  }
}

void SoftwareRenderer::FillTriangle(const ScreenTri& t) {
  // Sort corners by y; walk the long edge against the two short ones.
  int order[3] = {0, 1, 2};
  std::sort(order, order + 3, [&](int a, int b) { return t.y[a] < t.y[b]; });
  float x0 = t.x[order[0]], y0 = t.y[order[0]];
  float x1 = t.x[order[1]], y1 = t.y[order[1]];
  float x2 = t.x[order[2]], y2 = t.y[order[2]];
  // A triangle with no height covers no row, and would divide by zero in the long slope.
  if (y2 - y0 < 1e-6f) return;
  // A row is painted when its centre lies in y0 <= centre < y2. From 2.3 to 5.5 that is rows 2, 3
  // and 4; row 5 is left to the triangle below, so translucent neighbours do not blend twice along
  // a shared edge.
  int rowStart = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f)));
  int rowEnd = std::min(height_, static_cast<int>(std::ceil(y2 - 0.5f)));
  const float longSlope = (x2 - x0) / (y2 - y0);
  // A flat top or bottom leaves its slope at 0, and the choice by y1 in the loop then never uses
  // that slope.
  const float topSlope = y1 > y0 ? (x1 - x0) / (y1 - y0) : 0;
  const float bottomSlope = y2 > y1 ? (x2 - x1) / (y2 - y1) : 0;
  uint32_t opaque = Opaque(t.color);
  for (int y = rowStart; y < rowEnd; ++y) {
    float yc = y + 0.5f;
    float xa = x0 + (yc - y0) * longSlope;
    float xb = yc < y1 ? x0 + (yc - y0) * topSlope : x1 + (yc - y1) * bottomSlope;
    // The middle corner may lie on either side of the long edge.
    if (xa > xb) std::swap(xa, xb);
    int xs = std::max(0, static_cast<int>(std::ceil(xa - 0.5f)));
    int xe = std::min(width_, static_cast<int>(std::ceil(xb - 0.5f)));
    uint32_t* row = pixels_ + static_cast<size_t>(y) * width_;
    if (t.alpha == 255)
      std::fill(row + xs, row + std::max(xs, xe), opaque);
    else
      for (int x = xs; x < xe; ++x) BlendPixel(row + x, t.color, t.alpha);
  }
}

void SoftwareRenderer::FillDisc(const Dot& d) {
  // The minimum radius lets far, tiny particles still show: centred on pixel (10, 20), a radius of
  // 0.5 paints just that pixel.
  float r = std::max(d.radius, 0.5f);
  int rowStart = std::max(0, static_cast<int>(std::ceil(d.y - r - 0.5f)));
  int rowEnd = std::min(height_, static_cast<int>(std::ceil(d.y + r - 0.5f)));
  for (int y = rowStart; y < rowEnd; ++y) {
    float dy = y + 0.5f - d.y;
    // Rounding can push the difference slightly below zero at the disc's top and bottom rows,
    // where the root would be NaN.
    float half = std::sqrt(std::max(0.0f, r * r - dy * dy));
    int xs = std::max(0, static_cast<int>(std::ceil(d.x - half - 0.5f)));
    int xe = std::min(width_, static_cast<int>(std::ceil(d.x + half - 0.5f)));
    uint32_t* row = pixels_ + static_cast<size_t>(y) * width_;
    for (int x = xs; x < xe; ++x) BlendPixel(row + x, d.color, d.alpha);
  }
}

// UI pass ------------------------------------------------------------------

SoftwareRenderer::PixelRect SoftwareRenderer::ToPixels(const UiRect& r) const {
  // Canvas y grows upwards, pixel rows downwards.
  auto px = [&](float x) { return offsetX_ + x * scale_; };
  auto py = [&](float y) { return height_ - (offsetY_ + y * scale_); };
  // Clamps in double before converting, since a rect far larger than the screen could overflow an
  // int.
  auto clampi = [](double v, int lo, int hi) {
    return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
  };
  PixelRect p;
  p.x0 = clampi(std::ceil(px(r.x) - 0.5), 0, width_);
  p.x1 = clampi(std::ceil(px(r.x + r.width) - 0.5), 0, width_);
  // The rect's upper edge gives the first row. On a 540×960 target (scale 0.5, no offsets), {100,
  // 200, 300, 400} becomes x 50 to 200 and rows 660 to 860. Rounding by pixel centres lets
  // adjoining rects meet without gap or overlap.
  p.y0 = clampi(std::ceil(py(r.y + r.height) - 0.5), 0, height_);
  p.y1 = clampi(std::ceil(py(r.y) - 0.5), 0, height_);
  return p;
}

void SoftwareRenderer::DrawUi(const DrawList& list) {
  for (const DrawCommand& c : list.commands()) {
    ++stats_.uiCommands;
    if (c.kind == DrawCommand::Kind::Image) {
      DrawImage(c);
      continue;
    }
    PixelRect clip = ToPixels(c.clip);
    float left = offsetX_ + c.rect.x * scale_;
    float top = height_ - (offsetY_ + (c.rect.y + c.rect.height) * scale_);
    int px = static_cast<int>(c.style.fontSize * scale_ + 0.5f);
    DrawTextBlock(left, top, c.rect.width * scale_, c.rect.height * scale_, c.text, c.style, px, clip, c.style.wrap);
  }
}

void SoftwareRenderer::DrawImage(const DrawCommand& c) {
  // Also keeps the divisions by width and height further down away from zero.
  if (c.rect.width <= 0 || c.rect.height <= 0 || c.color.a <= 0) return;
  float amount = Clamp01(c.fill.amount);
  if (amount <= 0) return;
  const Sprite* sprite = c.sprite.get();
  const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
  // From here on a null texture means there was no sprite at all, that is, a plain coloured rect.
  if (sprite && (!tex || sprite->width <= 0 || sprite->height <= 0)) return;  // an empty sprite draws nothing

  // Plain unrotated rects (panels, bars) are most of a UI: fill whole spans.
  if (!tex && c.rotation == 0 && (amount >= 1 || c.fill.method != FillMethod::Radial360)) {
    UiRect shown = RectWithinView(c, ViewOfScreen(width_, height_));
    if (amount < 1 && c.fill.method == FillMethod::Horizontal) {
      shown.width = c.rect.width * amount;
      // A nonzero origin fills from the right: x 100, width 200 and amount 0.25 give a width of 50
      // starting at 250.
      if (c.fill.origin != 0) shown.x = c.rect.x + c.rect.width - shown.width;
    } else if (amount < 1) {
      shown.height = c.rect.height * amount;
      // Canvas y grows upwards, so a nonzero origin here fills from the top down.
      if (c.fill.origin != 0) shown.y = c.rect.y + c.rect.height - shown.height;
    }
    PixelRect r = ToPixels(shown);
    PixelRect clip = ToPixels(c.clip);
    r.x0 = std::max(r.x0, clip.x0), r.x1 = std::min(r.x1, clip.x1);
    r.y0 = std::max(r.y0, clip.y0), r.y1 = std::min(r.y1, clip.y1);
    if (r.x0 >= r.x1 || r.y0 >= r.y1) return;
    uint32_t rgb = PackRgb(c.color);
    unsigned alpha = ToByte(c.color.a);
    for (int y = r.y0; y < r.y1; ++y) {
      uint32_t* row = pixels_ + static_cast<size_t>(y) * width_;
      if (alpha >= 255)
        std::fill(row + r.x0, row + r.x1, Opaque(rgb));
      else
        for (int x = r.x0; x < r.x1; ++x) BlendPixel(row + x, rgb, alpha);
    }
    return;
  }

  // Bounding box of the (possibly rotated) rect, in canvas units.
  float px = c.rect.x + c.pivot.x * c.rect.width, py = c.rect.y + c.pivot.y * c.rect.height;
  float cs = std::cos(c.rotation * kDeg2Rad), sn = std::sin(c.rotation * kDeg2Rad);
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  // Bit 0 of k picks the left or right side, bit 1 the bottom or top; each corner is turned about
  // the pivot to grow the box.
  for (int k = 0; k < 4; ++k) {
    float lx = (k & 1 ? c.rect.x + c.rect.width : c.rect.x) - px;
    float ly = (k & 2 ? c.rect.y + c.rect.height : c.rect.y) - py;
    float wx = px + lx * cs - ly * sn, wy = py + lx * sn + ly * cs;
    minX = std::min(minX, wx), maxX = std::max(maxX, wx), minY = std::min(minY, wy), maxY = std::max(maxY, wy);
  }
  PixelRect box = ToPixels({minX, minY, maxX - minX, maxY - minY});
  PixelRect clip = ToPixels(c.clip);
  box.x0 = std::max(box.x0, clip.x0), box.x1 = std::min(box.x1, clip.x1);
  box.y0 = std::max(box.y0, clip.y0), box.y1 = std::min(box.y1, clip.y1);
  if (box.x0 >= box.x1 || box.y0 >= box.y1) return;

  const uint32_t tint = PackRgb(c.color);
  const unsigned tintA = ToByte(c.color.a);
  const float invScale = 1.0f / scale_;
  const float invW = 1.0f / c.rect.width, invH = 1.0f / c.rect.height;
  for (int y = box.y0; y < box.y1; ++y) {
    uint32_t* row = pixels_ + static_cast<size_t>(y) * width_;
    float cy = (height_ - offsetY_ - (y + 0.5f)) * invScale;  // canvas y of the pixel centre
    for (int x = box.x0; x < box.x1; ++x) {
      float cx = (x + 0.5f - offsetX_) * invScale;
      float dx = cx - px, dy = cy - py;
      // Undo the rotation to find the point in the rect's own frame.
      float lx = dx * cs + dy * sn + px - c.rect.x, ly = -dx * sn + dy * cs + py - c.rect.y;
      float u = lx * invW, v = ly * invH;
      // The box is larger than a rotated rect, so pixels in its spare corners are dropped here.
      if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
      if (amount < 1) {
        bool shown = true;
        switch (c.fill.method) {
          case FillMethod::Horizontal:
            shown = c.fill.origin == 0 ? u < amount : u >= 1 - amount;
            break;
          case FillMethod::Vertical:
            shown = c.fill.origin == 0 ? v < amount : v >= 1 - amount;
            break;
          case FillMethod::Radial360: {
            // Straight right of the centre gives a quarter turn, share 0.25; straight left comes
            // out negative and wraps to 0.75. A nonzero origin runs the other way round. Angles
            // are taken in u, v, so they stretch with a rect that is not square.
            float a = std::atan2(u - 0.5f, v - 0.5f);  // clockwise from the top
            if (a < 0) a += 2 * kPi;
            float share = a / (2 * kPi);
            if (c.fill.origin != 0) share = 1 - share;
            shown = share <= amount;
            break;
          }
        }
        if (!shown) continue;
      }
      if (!tex) {
        BlendPixel(row + x, tint, tintA);
        continue;
      }
      int tx = sprite->x + std::min(static_cast<int>(u * sprite->width), sprite->width - 1);
      // Sprite rows run top-down while v grows upwards. At v = 0 the product equals the full
      // height, so the limit is needed to stay on the last row.
      int ty = sprite->y + std::min(static_cast<int>((1 - v) * sprite->height), sprite->height - 1);
      // A sprite area reaching past its texture leaves those pixels unpainted, where the scene
      // pass repeats the edge pixel.
      if (tx < 0 || ty < 0 || tx >= tex->width() || ty >= tex->height()) continue;
      const uint8_t* s = &tex->pixels()[(static_cast<size_t>(ty) * tex->width() + tx) * 4];
      uint8_t tb[4];
      std::memcpy(tb, &tint, 4);
      // The tint is unpacked through memory like the texels, so channels match whatever the byte
      // order. A white tint leaves the texel as it is, since s * 255 / 255 = s.
      uint32_t rgb = PackRgb(static_cast<uint8_t>(s[0] * tb[0] / 255), static_cast<uint8_t>(s[1] * tb[1] / 255),
                             static_cast<uint8_t>(s[2] * tb[2] / 255));
      BlendPixel(row + x, rgb, s[3] * tintA / 255);
    }
  }
}

void SoftwareRenderer::DrawTextBlock(float left, float top, float width, float height, const std::string& text,
                                     const TextStyle& style, int pixelSize, PixelRect clip, bool wrap) {
  if (style.color.a <= 0 || pixelSize < 1) return;
  int column = static_cast<int>(style.alignment) % 3;  // 0 left, 1 centre, 2 right
  int line = static_cast<int>(style.alignment) / 3;    // 0 upper, 1 middle, 2 lower
  const auto lineAlign = static_cast<TextLineAlign>(column);
  // Shrinking needs a box to fit into, so world texts, passed with width and height 0, take the
  // plain path at their given size.
  const TextMask* mask =
      style.shrinkToFit && width > 0 && height > 0
          ? text_.RenderToFit(text, pixelSize, style.bold, static_cast<int>(width), static_cast<int>(height), lineAlign)
          : text_.Render(text, pixelSize, style.bold, wrap ? static_cast<int>(width) : 0, lineAlign);
  if (!mask) return;
  // A world text is anchored on a point (width and height 0).
  float x = left + (width - mask->width) * (column * 0.5f);
  // Spreads the spare height: a mask 40 high in a box of 100 moves down by 0, 30 or 60. A mask
  // taller than its box gives a negative value and overhangs, cut only by the clip.
  float y = top + (height - mask->height) * (line * 0.5f);
  // Whole-pixel positions let each coverage value map onto exactly one pixel, with no resampling.
  int ox = static_cast<int>(std::lround(x)), oy = static_cast<int>(std::lround(y));
  uint32_t rgb = PackRgb(style.color);
  unsigned alpha = ToByte(style.color.a);
  // Including the mask's own edges in these limits keeps the coverage indices below within the
  // mask.
  int x0 = std::max({0, clip.x0, ox}), x1 = std::min({width_, clip.x1, ox + mask->width});
  int y0 = std::max({0, clip.y0, oy}), y1 = std::min({height_, clip.y1, oy + mask->height});
  for (int py = y0; py < y1; ++py) {
    const uint8_t* cov = &mask->coverage[static_cast<size_t>(py - oy) * mask->width];
    uint32_t* row = pixels_ + static_cast<size_t>(py) * width_;
    for (int px = x0; px < x1; ++px) {
      unsigned c = cov[px - ox];
      // Coverage acts as a second alpha: half-covered (128) at colour alpha 128 blends with 128 *
      // 128 / 255 = 64.
      if (c) BlendPixel(row + px, rgb, c * alpha / 255);
    }
  }
}

}  // namespace platform
