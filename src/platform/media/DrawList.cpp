// DrawList: recording of 2D drawing commands.
#include "platform/media/DrawList.h"

#include <algorithm>

namespace platform {

// Records 2D drawing as plain data that a renderer reads back later. Each screen command stores
// the clip in force when it is added, so a PushClip or PopClip affects only what is recorded
// afterwards. Two free functions serve the renderer's side: one finds the canvas area a screen
// shows, and the other cuts plain rects to it.
UiRect ViewOfScreen(int width, int height) {
  if (width <= 0 || height <= 0) return {0, 0, kCanvasWidth, kCanvasHeight};
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
  const float offsetX = (w - kCanvasWidth * scale) / 2, offsetY = (h - kCanvasHeight * scale) / 2;
  // A pixel more on each side: rounding at the edges never leaves one uncovered.
  const float margin = 1 / scale;
  // Maps the screen's corners back to canvas units: 1080×2400 gives scale 1, offsets 0 and 240,
  // and so {-1, -241, 1082, 2402}.
  return {-offsetX / scale - margin, -offsetY / scale - margin, w / scale + 2 * margin, h / scale + 2 * margin};
}

UiRect RectWithinView(const DrawCommand& c, UiRect view) {
  const UiRect& r = c.rect;
  const bool plain = c.kind == DrawCommand::Kind::Image && !c.sprite && c.rotation == 0 && c.fill.amount >= 1;
  if (!plain) return r;
  const float x0 = std::max(r.x, view.x), y0 = std::max(r.y, view.y);
  const float x1 = std::min(r.x + r.width, view.x + view.width), y1 = std::min(r.y + r.height, view.y + view.height);
  // Returning the original avoids recomputing the width as x1 - x0, which can round differently.
  if (x0 == r.x && y0 == r.y && x1 == r.x + r.width && y1 == r.y + r.height) return r;  // within the view already
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void DrawList::FillRect(UiRect rect, Color color, ImageFill fill) { DrawImage(rect, nullptr, color, fill); }

void DrawList::DrawImage(UiRect rect, std::shared_ptr<Sprite> sprite, Color tint, ImageFill fill, float rotation,
                         Vec2 pivot) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Image;
  c.rect = rect;
  c.clip = CurrentClip();
  c.color = tint;
  c.sprite = std::move(sprite);
  c.fill = fill;
  c.rotation = rotation;
  c.pivot = pivot;
  commands_.push_back(std::move(c));
}

void DrawList::DrawText(UiRect rect, std::string text, TextStyle style) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.rect = rect;
  c.clip = CurrentClip();
  c.text = std::move(text);
  c.style = style;
  c.color = style.color;
  commands_.push_back(std::move(c));
}

// Takes no clip: PushClip has no effect on world texts.
void DrawList::DrawWorldText(Vec3 position, std::string text, TextStyle style) {
  worldTexts_.push_back({position, std::move(text), style});
}

void DrawList::PushClip(UiRect rect) {
  UiRect cur = CurrentClip();
  float x0 = std::max(cur.x, rect.x), y0 = std::max(cur.y, rect.y);
  float x1 = std::min(cur.x + cur.width, rect.x + rect.width), y1 = std::min(cur.y + cur.height, rect.y + rect.height);
  // Disjoint rects give a zero size, never a negative one. Pushing x 60..160 inside 0..100 leaves
  // x 60, width 40.
  clips_.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
}

void DrawList::PopClip() {
  // An extra pop is ignored, since pop_back on an empty vector is undefined.
  if (!clips_.empty()) clips_.pop_back();
}

void DrawList::Clear() {
  commands_.clear();
  worldTexts_.clear();
  // A clip left pushed must not carry over into the next recording.
  clips_.clear();
}

}  // namespace platform
