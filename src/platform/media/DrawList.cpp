// DrawList: recording of 2D drawing commands.
#include "platform/media/DrawList.h"

#include <algorithm>

namespace platform {

void DrawList::FillRect(UiRect rect, Color color, ImageFill fill) { DrawImage(rect, nullptr, color, fill); }

void DrawList::DrawImage(UiRect rect, std::shared_ptr<Sprite> sprite, Color tint, ImageFill fill, float rotation,
                         Vec2 pivot) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Image;
  c.rect = rect;
  // The clip is copied into the command, so later pushes and pops leave recorded commands
  // unchanged.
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
  // Both kinds of command thus carry their colour in the same field.
  c.color = style.color;
  commands_.push_back(std::move(c));
}

void DrawList::DrawWorldText(Vec3 position, std::string text, TextStyle style) {
  worldTexts_.push_back({position, std::move(text), style});
}

void DrawList::PushClip(UiRect rect) {
  UiRect cur = CurrentClip();
  float x0 = std::max(cur.x, rect.x), y0 = std::max(cur.y, rect.y);
  float x1 = std::min(cur.x + cur.width, rect.x + rect.width), y1 = std::min(cur.y + cur.height, rect.y + rect.height);
  // With x from 0 to 100 clipped by 60 to 150, this stores x 60 and width 40. Rects that don't
  // overlap get size zero instead of a negative one, and are still pushed so that each PopClip
  // matches its PushClip.
  clips_.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
}

void DrawList::PopClip() {
  // A surplus pop does nothing.
  if (!clips_.empty()) clips_.pop_back();
}

void DrawList::Clear() {
  commands_.clear();
  worldTexts_.clear();
  // Drops clips left pushed, so the next recording starts unclipped.
  clips_.clear();
}

}  // namespace platform
