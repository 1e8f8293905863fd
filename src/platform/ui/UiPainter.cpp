// UiPainter: turns visible images and texts into the renderer's UI commands,
// canvas by canvas. Main thread.
#include "platform/ui/UiPainter.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

// The renderer centres the 1080x1920 reference on the screen, while a canvas
// on a screen of another shape reaches past it on one axis with its origin at
// the screen's corner: `shift` moves canvas units into the renderer's frame.
UiRect ToUiRect(const Rect& r, Vec2 shift) { return {r.x + shift.x, r.y + shift.y, r.width, r.height}; }

Vec2 ShiftOf(const Graphic& g) {
  const Canvas* canvas = UiFrame::Of(g.gameObject()).canvas;
  if (!canvas) return {};
  return (Vec2{kCanvasWidth, kCanvasHeight} - canvas->size()) * 0.5f;
}

TextAlignment ToAlignment(TextAnchor a) { return static_cast<TextAlignment>(static_cast<int>(a)); }

FillMethod ToFill(Image::FillMethod m) {
  switch (m) {
    case Image::FillMethod::Horizontal:
      return FillMethod::Horizontal;
    case Image::FillMethod::Vertical:
      return FillMethod::Vertical;
    case Image::FillMethod::Radial360:
      return FillMethod::Radial360;
  }
  return FillMethod::Horizontal;
}

void PaintImage(const Image& image, DrawList& list, Vec2 shift) {
  Rect r = image.CanvasRect();
  if (image.preserveAspect && image.sprite && image.sprite->width > 0 && image.sprite->height > 0) {
    float aspect = static_cast<float>(image.sprite->width) / static_cast<float>(image.sprite->height);
    float w = std::min(r.width, r.height * aspect);
    float h = w / aspect;
    r = Rect(r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h);
  }
  ImageFill fill;
  if (image.type == Image::Type::Filled) {
    fill.method = ToFill(image.fillMethod);
    fill.origin = image.fillOrigin;
    fill.amount = image.fillAmount();
  }
  Color tint = image.color;
  // A button's own image shows it: darker while pressed, faded while it cannot be used.
  if (auto* button = image.Get<Button>()) {
    if (!button->interactable)
      tint = Color(tint.r * 0.6f, tint.g * 0.6f, tint.b * 0.6f, tint.a * 0.6f);
    else if (button->pressed())
      tint = Color(tint.r * 0.75f, tint.g * 0.75f, tint.b * 0.75f, tint.a);
  }
  list.DrawImage(ToUiRect(r, shift), image.sprite, tint, fill);
}

void PaintText(const Text& text, DrawList& list, Vec2 shift) {
  if (text.text.empty()) return;
  TextStyle style;
  style.fontSize = static_cast<float>(text.fontSize);
  style.color = text.color;
  style.bold = text.bold;
  style.alignment = ToAlignment(text.alignment);
  style.wrap = true;
  list.DrawText(ToUiRect(text.CanvasRect(), shift), text.text, style);
}

}  // namespace

UiPainter::UiPainter() {
  World::Get().Service<DrawSources>().paint.Add([this](DrawList& list) { Paint(list); });
}

void UiPainter::Ensure() { World::Get().Service<UiPainter>(); }

void UiPainter::Paint(DrawList& list) {
  World& world = World::Get();
  for (Text3D* t : texts.InCreationOrder()) {
    if (t->text.empty()) continue;
    TextStyle style;
    Vec3 scale = t->transform().lossyScale();
    style.fontSize = t->lineHeight * std::max({scale.x, scale.y, scale.z});
    style.color = t->color;
    style.bold = t->bold;
    style.alignment = ToAlignment(t->alignment);
    list.DrawWorldText(t->transform().position(), t->text, style);
  }
  auto* ui = world.FindService<UiSystem>();
  if (!ui) return;
  for (Graphic* g : ui->DrawList()) {
    if (auto* image = dynamic_cast<Image*>(g))
      PaintImage(*image, list, ShiftOf(*g));
    else if (auto* text = dynamic_cast<Text*>(g))
      PaintText(*text, list, ShiftOf(*g));
  }
}

}  // namespace platform
