#include "content/ContentKit.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/World.h"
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

RectTransform& UiElement(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset) {
  GameObject& o = CreateObject(name, &parent);
  auto& rt = o.Add<RectTransform>();
  rt.anchorMin = anchor;
  rt.anchorMax = anchor;
  rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = size;
  rt.anchoredPosition = offset;
  return rt;
}

Image& UiImage(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset, Color color,
               std::shared_ptr<Sprite> sprite) {
  auto& rt = UiElement(name, parent, anchor, size, offset);
  auto& image = rt.gameObject().Add<Image>();
  image.color = color;
  image.sprite = std::move(sprite);
  return image;
}

Text& UiText(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset, const std::string& text,
             int fontSize, Color color, bool bold) {
  auto& rt = UiElement(name, parent, anchor, size, offset);
  auto& t = rt.gameObject().Add<Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.bold = bold;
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
    for (int x = 0; x < w; ++x) tex->SetPixel(x, y, shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, w, h));
  return Sprite::Create(tex, name);
}

}  // namespace

std::shared_ptr<Sprite> RoundedRectSprite(Vec2 size) {
  // Half the canvas resolution is sharp enough at every window size we open.
  int w = std::max(8, static_cast<int>(size.x / 2)), h = std::max(8, static_cast<int>(size.y / 2));
  static std::map<std::pair<int, int>, std::shared_ptr<Sprite>> cache;
  auto& sprite = cache[{w, h}];
  if (sprite) return sprite;
  auto tex = std::make_shared<Texture>(w, h);
  const float r = std::min({14.0f, w / 2.0f, h / 2.0f});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      float dx = std::max(std::abs(px - w / 2.0f) - (w / 2.0f - r), 0.0f);
      float dy = std::max(std::abs(py - h / 2.0f) - (h / 2.0f - r), 0.0f);
      tex->SetPixel(x, y, Color(1, 1, 1, Coverage(std::hypot(dx, dy) - r)));
    }
  sprite = Sprite::Create(tex, "rounded");
  return sprite;
}

std::shared_ptr<Sprite> DiscSprite() {
  static std::shared_ptr<Sprite> sprite = Draw(64, 64, "disc", [](float x, float y, int w, int h) {
    float d = std::hypot(x - w / 2.0f, y - h / 2.0f) - (w / 2.0f - 1);
    return Color(1, 1, 1, Coverage(d));
  });
  return sprite;
}

std::shared_ptr<Sprite> CoinSprite() {
  static std::shared_ptr<Sprite> sprite = Draw(96, 96, "coin", [](float x, float y, int w, int h) {
    float r = std::hypot(x - w / 2.0f, y - h / 2.0f);
    float edge = Coverage(r - 46);
    Color c = r < 36 ? Color::Hex(0xffd23f) : Color::Hex(0xd99a00);
    // A lighter band across the face reads as shine.
    if (r < 36 && std::abs((x - y) * 0.7071f) < 6) c = Color::Hex(0xffe98a);
    c.a = edge;
    return c;
  });
  return sprite;
}

}  // namespace content

#include "platform/ui/Button.h"

namespace content {

platform::Button& UiButton(const std::string& name, platform::Transform& parent, platform::Vec2 anchor,
                           platform::Vec2 size, platform::Vec2 offset, const std::string& label,
                           platform::Color color, int fontSize) {
  platform::Image& plate = UiImage(name, parent, anchor, size, offset, color, RoundedRectSprite(size));
  auto& button = plate.gameObject().Add<platform::Button>();
  UiText("Label", plate.transform(), {0.5f, 0.5f}, size, {}, label, fontSize, platform::Color::white(), true);
  return button;
}

}  // namespace content
