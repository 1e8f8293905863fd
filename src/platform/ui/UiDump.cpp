// UiDump: walks UiSystem's draw order and writes down each element as the
// window shows it. Main thread.
#include "platform/ui/UiDump.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

/// The overlap of two canvas rects; zero-sized when they do not meet.
Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// Tenths of a pixel (hundredths of an alpha) are all a reader needs; the float's tail is noise.
double Tenths(float v) { return std::round(static_cast<double>(v) * 10) / 10; }

}  // namespace

std::string PathFromRoot(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

std::vector<UiDumpElement> VisibleUiElements() {
  std::vector<UiDumpElement> out;
  auto* ui = World::Get().FindService<UiSystem>();
  if (!ui) return out;
  const Vec2 screen = ui->screenSize();
  for (Graphic* g : ui->DrawList()) {
    const auto* text = dynamic_cast<const Text*>(g);
    const auto* image = dynamic_cast<const Image*>(g);
    if (!text && !image) continue;
    if (text && text->text.empty()) continue;
    const UiFrame frame = UiFrame::Of(g->gameObject());
    if (!frame.canvas) continue;
    UiDumpElement e;
    e.path = PathFromRoot(g->gameObject());
    e.kind = text ? "text" : "image";
    if (text) e.text = text->text;
    if (image && image->sprite) e.sprite = image->sprite->name;
    e.alpha = g->color.a;
    if (auto* button = g->Get<Button>()) {
      e.button = true;
      e.interactable = button->interactable && button->isActiveAndEnabled();
      if (!button->interactable) e.alpha *= 0.6f;  // as the painter fades it
    }
    if (e.alpha <= 0) continue;
    Rect r = frame.CanvasRect();
    if (std::optional<Rect> clip = ScrollRect::ClipOf(*g)) {
      r = Intersection(r, *clip);
      if (r.width <= 0 || r.height <= 0) continue;
    }
    // A canvas covers the screen from its bottom-left corner at its own scale.
    const float k = frame.canvas->scaleFactor();
    e.rect = {r.x * k, screen.y - (r.y + r.height) * k, r.width * k, r.height * k};
    out.push_back(std::move(e));
  }
  return out;
}

std::string UiDumpJson(const std::vector<UiDumpElement>& elements, Vec2 window, const std::string& scene,
                       const std::optional<PixelRect>& character) {
  auto rect = [](const PixelRect& r) {
    return nlohmann::json::array({Tenths(r.x), Tenths(r.y), Tenths(r.width), Tenths(r.height)});
  };
  nlohmann::json j;
  j["scene"] = scene;
  j["window"] = {{"width", window.x}, {"height", window.y}};
  j["elements"] = nlohmann::json::array();
  for (const UiDumpElement& e : elements) {
    nlohmann::json o{{"path", e.path},
                     {"kind", e.kind},
                     {"rect", rect(e.rect)},
                     {"alpha", std::round(static_cast<double>(e.alpha) * 100) / 100}};
    if (!e.text.empty()) o["text"] = e.text;
    if (!e.sprite.empty()) o["sprite"] = e.sprite;
    if (e.button) {
      o["button"] = true;
      o["interactable"] = e.interactable;
    }
    j["elements"].push_back(std::move(o));
  }
  j["character"] = character ? nlohmann::json{{"rect", rect(*character)}} : nlohmann::json(nullptr);
  return j.dump(1) + "\n";
}

}  // namespace platform
