// LayoutFacts: lays out the visible UI in screen pixels, measures texts with
// the renderer's TextRasterizer (one kept for the test process), and lists
// the facts a readable screen breaks. Depends on platform/ui, the input feed
// and platform/backend's rasterizer. Main thread.
#include "support/LayoutFacts.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/backend/TextRasterizer.h"
#include "platform/core/World.h"
#include "platform/input/InputBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace testing_support {

using platform::Rect;

namespace {

platform::TextRasterizer& Rasterizer() {
  static platform::TextRasterizer rasterizer;
  return rasterizer;
}

std::string PathOf(const platform::GameObject& object) {
  std::string path = object.name();
  for (const platform::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

Rect Scaled(const Rect& r, float s) { return {r.x * s, r.y * s, r.width * s, r.height * s}; }

/// Where the renderer puts the glyphs of `text` laid out in `box` (pixels),
/// trimmed to the pixels they cover. `measured` is false when the font
/// cannot be rendered.
Rect TextInk(const platform::Text& text, const Rect& box, float scale, bool& measured) {
  measured = true;
  if (text.text.empty()) return {box.center().x, box.center().y, 0, 0};
  const int pixelSize = static_cast<int>(static_cast<float>(text.fontSize) * scale + 0.5f);
  const int column = static_cast<int>(text.alignment) % 3;  // 0 left, 1 centre, 2 right
  const int line = static_cast<int>(text.alignment) / 3;    // 0 upper, 1 middle, 2 lower
  const platform::TextMask* mask = Rasterizer().Render(text.text, pixelSize, text.bold, static_cast<int>(box.width),
                                                       static_cast<platform::TextLineAlign>(column));
  if (!mask) {
    // Only whitespace renders nothing; anything else means no font.
    measured = text.text.find_first_not_of(" \n\t") == std::string::npos;
    return {box.center().x, box.center().y, 0, 0};
  }
  int x0 = mask->width, x1 = -1, y0 = mask->height, y1 = -1;  // covered columns and rows, top row 0
  for (int y = 0; y < mask->height; ++y)
    for (int x = 0; x < mask->width; ++x)
      if (mask->coverage[static_cast<size_t>(y) * mask->width + x]) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {box.center().x, box.center().y, 0, 0};
  const float left = box.x + (box.width - static_cast<float>(mask->width)) * (static_cast<float>(column) * 0.5f);
  const float top = box.yMax() - (box.height - static_cast<float>(mask->height)) * (static_cast<float>(line) * 0.5f);
  return {left + static_cast<float>(x0), top - static_cast<float>(y1 + 1), static_cast<float>(x1 - x0 + 1),
          static_cast<float>(y1 - y0 + 1)};
}

bool Skipped(const std::string& path, const LayoutRules& rules) {
  for (const std::string& prefix : rules.skip)
    if (path == prefix ||
        (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 && path[prefix.size()] == '/'))
      return true;
  return false;
}

std::string Show(const Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[x %.0f..%.0f, y %.0f..%.0f]", r.xMin(), r.xMax(), r.yMin(), r.yMax());
  return buf;
}

/// How far `inner` sticks out of `outer` on its worst side, pixels (0 or less: inside).
float Overhang(const Rect& inner, const Rect& outer) {
  return std::max({outer.xMin() - inner.xMin(), inner.xMax() - outer.xMax(), outer.yMin() - inner.yMin(),
                   inner.yMax() - outer.yMax()});
}

/// The smaller of the two extents two rectangles share (0 or less: apart).
float Shared(const Rect& a, const Rect& b) {
  float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  return std::min(w, h);
}

std::string Quoted(const LaidOut& e) {
  auto* text = dynamic_cast<const platform::Text*>(e.graphic);
  return e.path + (text ? " \"" + text->text + "\"" : std::string());
}

}  // namespace

void SetWindowSize(WindowSize window) {
  platform::InputFeed::SetScreenSize(window.width, window.height);
  platform::World::Get().Service<platform::UiSystem>().screenSize(
      {static_cast<float>(window.width), static_cast<float>(window.height)});
}

std::vector<LaidOut> LayOut() {
  std::vector<LaidOut> out;
  auto* ui = platform::World::Get().FindService<platform::UiSystem>();
  if (!ui) return out;
  std::vector<const platform::GameObject*> owners;  // of out[i], to find plates
  for (platform::Graphic* g : ui->DrawList()) {
    if (g->color.a <= 0) continue;  // drawn as nothing
    platform::Canvas* canvas = g->canvas();
    if (!canvas) continue;
    const float scale = canvas->scaleFactor();
    LaidOut e;
    e.path = PathOf(g->gameObject());
    e.graphic = g;
    e.box = Scaled(g->CanvasRect(), scale);
    e.ink = e.box;
    if (auto* text = dynamic_cast<platform::Text*>(g)) {
      e.isText = true;
      bool measured = true;
      e.ink = TextInk(*text, e.box, scale, measured);
      if (!measured) e.path += " (text not measured: no font)";
    }
    for (const platform::Transform* t = g->transform().parent(); t && e.plate < 0; t = t->parent())
      for (size_t i = out.size(); i-- > 0;)
        if (owners[i] == &t->gameObject() && !out[i].isText) {
          e.plate = static_cast<int>(i);
          break;
        }
    owners.push_back(&g->gameObject());
    out.push_back(std::move(e));
  }
  Rasterizer().EndFrame();
  return out;
}

std::vector<std::string> LayoutFaults(const LayoutRules& rules) {
  std::vector<std::string> faults;
  auto* ui = platform::World::Get().FindService<platform::UiSystem>();
  if (!ui) return {"no UI to lay out"};
  const Rect screen{0, 0, ui->screenSize().x, ui->screenSize().y};
  const std::vector<LaidOut> all = LayOut();
  std::vector<const LaidOut*> texts;
  for (const LaidOut& e : all) {
    if (Skipped(e.path, rules)) continue;
    if (e.path.find("(text not measured") != std::string::npos) {
      faults.push_back(e.path);
      continue;
    }
    if (Overhang(e.ink, screen) > rules.tolerance)
      faults.push_back(Quoted(e) + " " + Show(e.ink) + " leaves the screen " + Show(screen));
    if (!e.isText || e.ink.width <= 0) continue;
    texts.push_back(&e);
    if (Overhang(e.ink, e.box) > rules.tolerance)
      faults.push_back(Quoted(e) + " " + Show(e.ink) + " does not fit its box " + Show(e.box));
    if (e.plate >= 0 && Overhang(e.ink, all[e.plate].box) > rules.tolerance)
      faults.push_back(Quoted(e) + " " + Show(e.ink) + " sticks out of its plate " + all[e.plate].path + " " +
                       Show(all[e.plate].box));
  }
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j)
      if (Shared(texts[i]->ink, texts[j]->ink) > rules.tolerance)
        faults.push_back(Quoted(*texts[i]) + " " + Show(texts[i]->ink) + " overlaps " + Quoted(*texts[j]) + " " +
                         Show(texts[j]->ink));
  return faults;
}

std::string Describe(const std::vector<std::string>& faults) {
  std::string out;
  for (const std::string& f : faults) out += "\n  " + f;
  return out;
}

}  // namespace testing_support
