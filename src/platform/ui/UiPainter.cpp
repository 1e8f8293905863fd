// UiPainter: turns visible images and texts into the renderer's UI commands,
// canvas by canvas. Main thread.
#include "platform/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

/// From a canvas's own units to the DrawList's: the renderer shows the
/// reference canvas (1080x1920) as large as fits, centred, while a canvas
/// covers the whole screen from its bottom-left corner at its own scale.
struct CanvasToDrawList {
  float scale = 1;  // DrawList units per canvas unit
  Vec2 offset{};    // DrawList position of the canvas's origin

  static CanvasToDrawList Of(const Canvas* canvas, Vec2 screen) {
    CanvasToDrawList m;
    const float drawScale = std::min(screen.x / kCanvasWidth, screen.y / kCanvasHeight);  // pixels per unit
    if (!canvas || drawScale <= 0) return m;
    m.scale = canvas->scaleFactor() / drawScale;
    m.offset = {-(screen.x - kCanvasWidth * drawScale) / 2 / drawScale,
                -(screen.y - kCanvasHeight * drawScale) / 2 / drawScale};
    return m;
  }
  UiRect operator()(const Rect& r) const {
    return {offset.x + r.x * scale, offset.y + r.y * scale, r.width * scale, r.height * scale};
  }
};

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

void PaintImage(const Image& image, const UiFrame& frame, const CanvasToDrawList& toList, DrawList& list) {
  Rect r = frame.CanvasRect();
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
  list.DrawImage(toList(r), image.sprite, tint, fill);
}

void PaintText(const Text& text, const UiFrame& frame, const CanvasToDrawList& toList, DrawList& list) {
  if (text.text.empty()) return;
  TextStyle style;
  // Glyphs grow and shrink with the element, as its box does (a panel scaled up for a wide window, a pulsing button).
  style.fontSize = static_cast<float>(text.fontSize) * toList.scale * std::fabs(frame.scale.y);
  style.color = text.color;
  style.bold = text.bold;
  style.alignment = ToAlignment(text.alignment);
  style.wrap = !text.shrinkToFit;
  style.shrinkToFit = text.shrinkToFit;
  list.DrawText(toList(frame.CanvasRect()), text.text, style);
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
  const Canvas* canvas = nullptr;
  CanvasToDrawList toList;
  for (Graphic* g : ui->DrawList()) {
    // One walk up the element's parents gives its canvas and its rect.
    const UiFrame frame = UiFrame::Of(g->gameObject());
    if (const Canvas* c = frame.canvas; c != canvas) {
      canvas = c;
      toList = CanvasToDrawList::Of(c, ui->screenSize());
    }
    const std::optional<Rect> clip = ScrollRect::ClipOf(*g);
    if (clip) list.PushClip(toList(*clip));
    if (auto* image = dynamic_cast<Image*>(g))
      PaintImage(*image, frame, toList, list);
    else if (auto* text = dynamic_cast<Text*>(g))
      PaintText(*text, frame, toList, list);
    if (clip) list.PopClip();
  }
}

}  // namespace platform
