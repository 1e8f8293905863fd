// ContentKit: the shared builders (coloured shapes, UI elements on a canvas)
// and the sprites drawn in code, cached by name for the run. Depends on
// platform/core and platform/ui. Main thread.
#include "content/ContentKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/core/World.h"
#include "platform/media/AssetCache.h"
#include "platform/ui/Canvas.h"

namespace content {

using namespace platform;

GameObject& Shape(const std::string& name, PrimitiveType type, Transform* parent, Vec3 localPosition, Vec3 scale,
                  Color color) {
  GameObject& o = CreateObject(name, parent);
  o.transform().localPosition(localPosition);
  o.transform().localScale(scale);
  auto& mr = o.Add<MeshRenderer>();
  mr.primitive = type;
  mr.material.color = color;
  return o;
}

void Place(RectTransform& rt, const UiPlace& place) {
  rt.anchorMin = place.anchor;
  rt.anchorMax = place.anchor;
  rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = place.size;
  rt.anchoredPosition = place.offset;
}

void FillParent(RectTransform& rt) { rt.Stretch(); }

void PlaceByOrientation(RectTransform& rt, const UiPlace& portrait, const UiPlace& landscape) {
  RectTransform* self = &rt;
  rt.gameObject().Add<Oriented>().apply = [self, portrait, landscape](bool wide) {
    Place(*self, wide ? landscape : portrait);
  };
}

namespace {

RectTransform& UiElement(const std::string& name, Transform& parent, const UiPlace& place,
                         const std::optional<UiPlace>& landscape) {
  GameObject& o = CreateObject(name, &parent);
  auto& rt = o.Add<RectTransform>();
  Place(rt, place);
  if (landscape) PlaceByOrientation(rt, place, *landscape);
  return rt;
}

}  // namespace

RectTransform& UiElement(const std::string& name, Transform& parent, const UiPlace& place) {
  return UiElement(name, parent, place, std::nullopt);
}

Image& UiImage(const std::string& name, Transform& parent, const UiImageDef& def) {
  auto& image = UiElement(name, parent, def.place, def.landscape).gameObject().Add<Image>();
  image.color = def.color;
  image.sprite = def.sprite;
  image.raycastTarget = def.raycastTarget;
  // A rounded plate drawn for its portrait size is drawn again for its
  // landscape size, so that its corners stay round.
  if (def.landscape && def.sprite && def.landscape->size != def.place.size &&
      def.sprite == RoundedRectSprite(def.place.size))
    if (auto* oriented = image.Get<Oriented>()) {
      Image* self = &image;
      const Vec2 tall = def.place.size, wide = def.landscape->size;
      oriented->apply = [self, place = oriented->apply, tall, wide](bool landscape) {
        place(landscape);
        self->sprite = RoundedRectSprite(landscape ? wide : tall);
      };
    }
  return image;
}

Text& UiText(const std::string& name, Transform& parent, const UiTextDef& def) {
  auto& t = UiElement(name, parent, def.place, def.landscape).gameObject().Add<Text>();
  t.text = def.text;
  t.fontSize = def.style.fontSize;
  t.color = def.style.color;
  t.bold = def.style.bold;
  t.alignment = def.style.alignment;
  t.shrinkToFit = def.style.shrinkToFit;
  t.raycastTarget = false;
  return t;
}

GameObject& CreateCanvas(const std::string& name, int sortingOrder) {
  GameObject& o = CreateObject(name);
  auto& canvas = o.Add<Canvas>();
  canvas.sortingOrder = sortingOrder;
  o.Add<RectTransform>().Stretch();
  return o;
}

namespace {

// Coverage of a pixel by a shape given its signed distance (pixels), for
// smooth edges.
float Coverage(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

std::shared_ptr<Sprite> Draw(int w, int h, const char* name, Color (*shade)(float x, float y, int w, int h)) {
  auto tex = std::make_shared<Texture>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      tex->SetPixel(x, y, shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, w, h));
  return Sprite::Create(tex, name);
}

}  // namespace

std::shared_ptr<Sprite> RoundedRectSprite(Vec2 size) {
  // Half the canvas resolution is sharp enough at every window size we open.
  int w = std::max(8, static_cast<int>(size.x / 2)), h = std::max(8, static_cast<int>(size.y / 2));
  return AssetCache::Of().Get<Sprite>("rounded " + std::to_string(w) + "x" + std::to_string(h), [w, h] {
    auto tex = std::make_shared<Texture>(w, h);
    const float r = std::min({14.0f, w / 2.0f, h / 2.0f});
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        float dx = std::max(std::abs(px - w / 2.0f) - (w / 2.0f - r), 0.0f);
        float dy = std::max(std::abs(py - h / 2.0f) - (h / 2.0f - r), 0.0f);
        tex->SetPixel(x, y, Color(1, 1, 1, Coverage(std::hypot(dx, dy) - r)));
      }
    return Sprite::Create(tex, "rounded");
  });
}

std::shared_ptr<Sprite> DiscSprite() {
  return AssetCache::Of().Get<Sprite>("disc", [] {
    return Draw(64, 64, "disc", [](float x, float y, int w, int h) {
      float d = std::hypot(x - w / 2.0f, y - h / 2.0f) - (w / 2.0f - 1);
      return Color(1, 1, 1, Coverage(d));
    });
  });
}

std::shared_ptr<Sprite> DotSprite() {
  return AssetCache::Of().Get<Sprite>("dot", [] {
    return Draw(32, 32, "dot", [](float x, float y, int w, int h) {
      float d = std::hypot(x - w / 2.0f, y - h / 2.0f) - (w / 2.0f - 1);
      return Color(1, 1, 1, Coverage(d));
    });
  });
}

std::shared_ptr<Sprite> CoinSprite() {
  // Drawn large enough for the splash and the reward screens.
  return AssetCache::Of().Get<Sprite>("coin", [] {
    return Draw(256, 256, "coin", [](float x, float y, int w, int h) {
      const float k = static_cast<float>(w) / 96;  // the design is on a 96-pixel grid
      float r = std::hypot(x - w / 2.0f, y - h / 2.0f);
      float edge = Coverage(r - 46 * k);
      Color c = r < 36 * k ? Color::Hex(0xffd23f) : Color::Hex(0xd99a00);
      // A lighter band across the face reads as shine.
      if (r < 36 * k && std::abs((x - y) * 0.7071f) < 6 * k) c = Color::Hex(0xffe98a);
      c.a = edge;
      return c;
    });
  });
}

namespace {

/// Signed distance (pixels, negative inside) to a five-pointed star centred
/// at (cx, cy), one tip up, tips at `outer` and notches at `inner`.
float StarDistance(float x, float y, float cx, float cy, float outer, float inner) {
  float dx = x - cx, dy = cy - y;  // y up
  float r = std::hypot(dx, dy);
  constexpr float kTau = 6.2831853f, kArm = kTau / 10;
  float a = std::atan2(dx, dy);                                   // 0 at the top tip
  float within = std::fmod(std::abs(a) + kArm, 2 * kArm) - kArm;  // angle from the nearest tip
  float t = std::abs(within) / kArm;                              // 0 at a tip, 1 at a notch
  return r - (outer + (inner - outer) * t);
}

template <int Filled>
Color StarsShade(float x, float y, int w, int h) {
  for (int i = 0; i < 2; ++i) {
    float cx = (static_cast<float>(i) + 0.5f) * static_cast<float>(w) / 2;
    float d = StarDistance(x, y, cx, h / 2.0f, h * 0.46f, h * 0.2f);
    if (d < 1) {
      Color c = i < Filled ? Color::Hex(0xffc31f) : Color(0.1f, 0.05f, 0.25f, 0.45f);
      c.a *= Coverage(d);
      return c;
    }
  }
  return Color::clear();
}

}  // namespace

std::shared_ptr<Sprite> StarsSprite(int filled) {
  // Kept per World like every other sprite, so that no run shares another's textures.
  Color (*const shades[])(float, float, int, int) = {StarsShade<0>, StarsShade<1>, StarsShade<2>};
  const int n = std::clamp(filled, 0, 2);
  const std::string name = "stars" + std::to_string(n);
  return AssetCache::Of().Get<Sprite>(name, [&] { return Draw(128, 64, name.c_str(), shades[n]); });
}

namespace {

/// One star of the level choice's picture, in the place the picture gives it (the left one of two).
template <bool Earned>
Color StarShade(float x, float y, int, int h) {
  float d = StarDistance(x, y, h / 2.0f, h / 2.0f, h * 0.46f, h * 0.2f);
  Color c = Earned ? Color::Hex(0xffc31f) : Color(0.1f, 0.05f, 0.25f, 0.45f);
  c.a *= Coverage(d);
  return c;
}

/// Signed distance (pixels) to a rounded box centred at (cx, cy) with half sizes hx, hy and corner radius r.
float RoundedBoxDistance(float x, float y, float cx, float cy, float hx, float hy, float r) {
  float dx = std::max(std::abs(x - cx) - (hx - r), 0.0f), dy = std::max(std::abs(y - cy) - (hy - r), 0.0f);
  return std::hypot(dx, dy) - r;
}

/// A pointing hand seen from the back: palm, three folded fingers, the thumb, and the index finger up. White
/// with a dark rim, so it reads on the light track and on the grass alike.
Color HandShade(float px, float py, int w, int) {
  const float k = static_cast<float>(w) / 64;  // the design is on a 64-pixel grid, y down
  const float x = px / k, y = py / k;
  const float shapes[] = {
      RoundedBoxDistance(x, y, 26, 6 + 16, 5.5f, 16, 5.5f),  // the index finger, pointing up
      RoundedBoxDistance(x, y, 33, 44, 17, 14, 8),           // the palm
      RoundedBoxDistance(x, y, 36.5f, 32, 5, 8, 5),          // folded fingers
      RoundedBoxDistance(x, y, 46.5f, 34, 5, 7, 5),         RoundedBoxDistance(x, y, 14, 40, 5, 10, 5),  // the thumb
  };
  float d = *std::min_element(std::begin(shapes), std::end(shapes));
  const float rim = 2.2f;
  const float ink = 1 - Coverage((d + rim) * k);  // 0 inside the white, 1 on the rim
  const Color white = Color::white(), dark = Color::Hex(0x1f1440);
  return Color(white.r + (dark.r - white.r) * ink, white.g + (dark.g - white.g) * ink,
               white.b + (dark.b - white.b) * ink, Coverage(d * k));
}

/// A small standing figure seen from the front, white to be tinted: a head, a body with arms, two legs.
Color GiantShade(float px, float py, int w, int) {
  const float k = static_cast<float>(w) / 32;  // the design is on a 32 x 40 grid, y down
  const float x = px / k, y = py / k;
  const float head = std::hypot(x - 16, y - 7) - 6;
  const float body = RoundedBoxDistance(x, y, 16, 20, 9, 8, 4);
  const float legs = std::min(RoundedBoxDistance(x, y, 12, 32, 3, 7, 3), RoundedBoxDistance(x, y, 20, 32, 3, 7, 3));
  return Color(1, 1, 1, Coverage(std::min({head, body, legs}) * k));
}

/// A no-entry sign: a red disc with a white bar across, ringed in white.
Color NoEntryShade(float x, float y, int w, int h) {
  const float r = std::hypot(x - w / 2.0f, y - h / 2.0f), outer = w / 2.0f - 1;
  const float bar = RoundedBoxDistance(x, y, w / 2.0f, h / 2.0f, outer * 0.62f, outer * 0.17f, 2);
  Color c = r > outer * 0.86f || bar < 0 ? Color::white() : Color::Hex(0xd6202f);
  c.a = Coverage(r - outer);
  return c;
}

}  // namespace

std::shared_ptr<Sprite> GiantFigureSprite() {
  return AssetCache::Of().Get<Sprite>("giant", [] { return Draw(64, 80, "giant", GiantShade); });
}

std::shared_ptr<Sprite> NoEntrySprite() {
  return AssetCache::Of().Get<Sprite>("no-entry", [] { return Draw(64, 64, "no-entry", NoEntryShade); });
}

std::shared_ptr<Sprite> StarSprite(bool earned) {
  const char* name = earned ? "star-earned" : "star-empty";
  return AssetCache::Of().Get<Sprite>(name,
                                      [&] { return Draw(64, 64, name, earned ? StarShade<true> : StarShade<false>); });
}

std::shared_ptr<Sprite> HandSprite() {
  return AssetCache::Of().Get<Sprite>("hand", [] { return Draw(128, 128, "hand", HandShade); });
}

std::shared_ptr<Sprite> GiftSprite() {
  return AssetCache::Of().Get<Sprite>("gift", [] {
    return Draw(256, 256, "gift", [](float px, float py, int w, int) {
      // Drawn on a 128 grid, sampled twice as fine.
      float x = px / 2, y = py / 2, cx = w / 4.0f;
      auto box = [](float bx, float by, float x0, float y0, float x1, float y1) {
        float dx = std::max({x0 - bx, bx - x1, 0.0f}), dy = std::max({y0 - by, by - y1, 0.0f});
        return std::hypot(dx, dy) * 2 - 0.5f;  // in output pixels, edges half a pixel soft
      };
      float lid = box(x, y, 10, 38, 118, 58), body = box(x, y, 18, 58, 110, 120);
      // The bow: two loops above the lid.
      float loops =
          2 * std::min(std::hypot((x - cx + 16) * 0.8f, y - 26) - 14, std::hypot((x - cx - 16) * 0.8f, y - 26) - 14);
      bool ribbon = std::abs(x - cx) < 9;
      if (loops < 0.5f && y < 40) return Color(1.0f, 0.82f, 0.25f, Coverage(loops));
      float d = std::min(lid, body);
      if (d >= 1) return Color::clear();
      Color c = ribbon ? Color::Hex(0xffd23f) : (lid < body ? Color::Hex(0xf03e3e) : Color::Hex(0xc92a2a));
      c.a = Coverage(d);
      return c;
    });
  });
}

namespace {

float BoxDistance(float x, float y, float x0, float y0, float x1, float y1) {
  float dx = std::max({x0 - x, x - x1, 0.0f}), dy = std::max({y0 - y, y - y1, 0.0f});
  float inside = std::min(std::max(x0 - x, x - x1), std::max(y0 - y, y - y1));
  return dx > 0 || dy > 0 ? std::hypot(dx, dy) : inside;
}

/// Distance to the stroke from (x0, y0) to (x1, y1), `half` thick each side.
float StrokeDistance(float x, float y, float x0, float y0, float x1, float y1, float half) {
  float vx = x1 - x0, vy = y1 - y0;
  float t = std::clamp(((x - x0) * vx + (y - y0) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
  return std::hypot(x - x0 - t * vx, y - y0 - t * vy) - half;
}

template <bool On>
Color SpeakerShade(float x, float y, int, int) {
  // The body and its cone, opening to the right (y grows downwards here).
  float body = BoxDistance(x, y, 10, 26, 22, 38);
  float cone = std::max(BoxDistance(x, y, 22, 14, 36, 50), std::abs(y - 32) - (4 + (x - 22) * 0.95f));
  float d = std::min(body, cone);
  if (On) {
    for (float r : {10.0f, 18.0f}) {
      float ring = std::abs(std::hypot(x - 38, y - 32) - r) - 2.2f;
      if (x < 40) ring = std::max(ring, 40 - x);
      d = std::min(d, ring);
    }
  } else {
    d = std::min(d, std::min(StrokeDistance(x, y, 42, 22, 58, 42, 2.5f), StrokeDistance(x, y, 42, 42, 58, 22, 2.5f)));
  }
  return Color(1, 1, 1, Coverage(d));
}

template <bool On>
Color NoteShade(float x, float y, int, int) {
  float heads = std::min(std::hypot((x - 20) * 0.8f, y - 48) - 7, std::hypot((x - 44) * 0.8f, y - 42) - 7);
  float stems = std::min(BoxDistance(x, y, 24, 14, 28, 48), BoxDistance(x, y, 48, 8, 52, 42));
  float beam = StrokeDistance(x, y, 26, 15, 50, 9, 3.5f);
  float d = std::min({heads, stems, beam});
  if (!On) d = std::min(d, StrokeDistance(x, y, 8, 8, 58, 58, 2.5f));
  return Color(1, 1, 1, Coverage(d));
}

}  // namespace

std::shared_ptr<Sprite> SpeakerSprite(bool on) {
  if (on)
    return AssetCache::Of().Get<Sprite>("speaker on", [] { return Draw(64, 64, "speaker on", SpeakerShade<true>); });
  return AssetCache::Of().Get<Sprite>("speaker off", [] { return Draw(64, 64, "speaker off", SpeakerShade<false>); });
}

std::shared_ptr<Sprite> NoteSprite(bool on) {
  if (on) return AssetCache::Of().Get<Sprite>("note on", [] { return Draw(64, 64, "note on", NoteShade<true>); });
  return AssetCache::Of().Get<Sprite>("note off", [] { return Draw(64, 64, "note off", NoteShade<false>); });
}

std::shared_ptr<Sprite> LockSprite() {
  return AssetCache::Of().Get<Sprite>("lock", [] {
    return Draw(64, 64, "lock", [](float x, float y, int w, int) {
      float cx = w / 2.0f;
      // The body: a rounded box in the lower part.
      float bx = std::max(std::abs(x - cx) - 18, 0.0f), by = std::max(std::abs(y - 44) - 12, 0.0f);
      float body = std::hypot(bx, by) - 4;
      // The shackle: a ring's upper half above the body.
      float ring = std::abs(std::hypot(x - cx, y - 28) - 13) - 4;
      if (y > 30) ring = std::max(ring, 1.0f);
      float d = std::min(body, ring);
      // A keyhole punched through the body.
      if (std::hypot(x - cx, y - 42) < 4 || (std::abs(x - cx) < 2 && y > 42 && y < 50)) d = 1;
      return Color(1, 1, 1, Coverage(d));
    });
  });
}

}  // namespace content

#include "platform/ui/Button.h"

namespace content {

platform::Button& UiButton(const std::string& name, platform::Transform& parent, const UiButtonDef& def) {
  // The plate takes the taps.
  platform::Image& plate = UiImage(name, parent,
                                   {.place = def.place,
                                    .landscape = def.landscape,
                                    .color = def.color,
                                    .sprite = RoundedRectSprite(def.place.size),
                                    .raycastTarget = true});
  auto& button = plate.gameObject().Add<platform::Button>();
  // The label covers the plate, whatever size the window gives it.
  Text& label =
      UiText("Label", plate.transform(),
             {.place = {.size = def.place.size}, .text = def.label, .style = {.fontSize = def.fontSize, .bold = true}});
  FillParent(*label.rectTransform());
  return button;
}

}  // namespace content
