// LayoutFacts: lays out the visible UI in screen pixels, measures texts with
// the renderer's TextRasterizer (one kept for the test process), and lists
// the facts a readable screen breaks. Depends on platform/ui, the input feed
// and platform/backend's rasterizer. Main thread.
#include "support/LayoutFacts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/backend/TextRasterizer.h"
#include "platform/core/World.h"
#include "platform/input/InputBackend.h"
#include "platform/media/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPainter.h"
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

/// Where the renderer puts the glyphs of `text` drawn in `style` in `box`
/// (pixels), trimmed to the pixels they cover; `scale` is pixels per DrawList
/// unit. `measured` is false when the font cannot be rendered.
Rect TextInk(const std::string& text, const platform::TextStyle& style, const Rect& box, float scale, bool& measured) {
  measured = true;
  const Rect none{box.center().x, box.center().y, 0, 0};
  if (text.empty()) return none;
  const int pixelSize = static_cast<int>(style.fontSize * scale + 0.5f);
  const int column = static_cast<int>(style.alignment) % 3;  // 0 left, 1 centre, 2 right
  const int line = static_cast<int>(style.alignment) / 3;    // 0 upper, 1 middle, 2 lower
  const auto lineAlign = static_cast<platform::TextLineAlign>(column);
  const platform::TextMask* mask =
      style.shrinkToFit && box.width > 0 && box.height > 0
          ? Rasterizer().RenderToFit(text, pixelSize, style.bold, static_cast<int>(box.width),
                                     static_cast<int>(box.height), lineAlign)
          : Rasterizer().Render(text, pixelSize, style.bold, style.wrap ? static_cast<int>(box.width) : 0, lineAlign);
  if (!mask) {
    // Only whitespace renders nothing; anything else means no font.
    measured = text.find_first_not_of(" \n\t") == std::string::npos;
    return none;
  }
  int x0 = mask->width, x1 = -1, y0 = mask->height, y1 = -1;  // covered columns and rows, top row 0
  for (int y = 0; y < mask->height; ++y)
    for (int x = 0; x < mask->width; ++x)
      if (mask->coverage[static_cast<size_t>(y) * mask->width + x]) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return none;
  const float left = box.x + (box.width - static_cast<float>(mask->width)) * (static_cast<float>(column) * 0.5f);
  const float top = box.yMax() - (box.height - static_cast<float>(mask->height)) * (static_cast<float>(line) * 0.5f);
  return {left + static_cast<float>(x0), top - static_cast<float>(y1 + 1), static_cast<float>(x1 - x0 + 1),
          static_cast<float>(y1 - y0 + 1)};
}

enum class InScroll { No, Shown, Away };

/// Whether `g` (drawn at `box`, pixels) lies in a scroll view's content, and
/// if so whether wholly outside the view, scrolled away.
InScroll InScrollView(const platform::Graphic& g, const Rect& box) {
  for (const platform::Transform* t = g.transform().parent(); t; t = t->parent()) {
    auto* scroll = t->gameObject().Get<platform::ScrollRect>();
    if (!scroll || !scroll->content) continue;
    const platform::RectTransform* view =
        scroll->viewport ? scroll->viewport.get() : t->gameObject().Get<platform::RectTransform>();
    if (!view || !view->canvas()) continue;
    const Rect shown = Scaled(view->CanvasRect(), view->canvas()->scaleFactor());
    if (std::min(box.xMax(), shown.xMax()) <= std::max(box.xMin(), shown.xMin()) ||
        std::min(box.yMax(), shown.yMax()) <= std::max(box.yMin(), shown.yMin()))
      return InScroll::Away;
    return InScroll::Shown;
  }
  return InScroll::No;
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
  // What the painter hands the renderer, placed on the screen as the
  // renderer places it: the reference canvas as large as fits, centred.
  platform::DrawList list;
  platform::UiPainter::Ensure();
  platform::World::Get().Service<platform::UiPainter>().Paint(list);
  const platform::Vec2 screen = ui->screenSize();
  const float scale = std::min(screen.x / platform::kCanvasWidth, screen.y / platform::kCanvasHeight);
  const platform::Vec2 origin{(screen.x - platform::kCanvasWidth * scale) / 2,
                              (screen.y - platform::kCanvasHeight * scale) / 2};
  auto onScreen = [&](const platform::UiRect& r) {
    return Rect{origin.x + r.x * scale, origin.y + r.y * scale, r.width * scale, r.height * scale};
  };
  const auto& commands = list.commands();
  size_t next = 0;  // the painter draws every image and every text that is not empty, in draw order
  std::vector<const platform::GameObject*> owners;  // of out[i], to find plates
  for (platform::Graphic* g : ui->DrawList()) {
    auto* text = dynamic_cast<platform::Text*>(g);
    if (!text && !dynamic_cast<platform::Image*>(g)) continue;
    LaidOut e;
    e.path = PathOf(g->gameObject());
    e.graphic = g;
    e.isText = text != nullptr;
    if (text && text->text.empty()) {
      e.box = Scaled(g->CanvasRect(), g->canvas() ? g->canvas()->scaleFactor() : 1);
      e.ink = {e.box.center().x, e.box.center().y, 0, 0};
    } else {
      if (next >= commands.size()) break;  // the painter drew less than the UI holds
      const platform::DrawCommand& c = commands[next++];
      e.box = onScreen(c.rect);
      e.ink = e.box;
      if (text) {
        bool measured = true;
        e.ink = TextInk(c.text, c.style, e.box, scale, measured);
        if (!measured) e.path += " (text not measured: no font)";
      }
    }
    if (g->color.a <= 0) continue;  // drawn as nothing
    const InScroll scroll = InScrollView(*g, e.box);
    if (scroll == InScroll::Away) continue;
    e.scrolls = scroll == InScroll::Shown;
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
    if (!e.scrolls && Overhang(e.ink, screen) > rules.tolerance)
      faults.push_back(Quoted(e) + " " + Show(e.ink) + " leaves the screen " + Show(screen));
    if (!e.isText || e.ink.width <= 0) continue;
    texts.push_back(&e);
    if (auto* text = dynamic_cast<const platform::Text*>(e.graphic);
        text && !text->shrinkToFit && rules.minTextPixels > 0) {
      // Glyphs are drawn at the text's size times its canvas's scale and its element's own.
      const float pixels = static_cast<float>(text->fontSize) * text->canvas()->scaleFactor() *
                           std::fabs(text->rectTransform()->CanvasScale().y);
      if (pixels < rules.minTextPixels)
        faults.push_back(Quoted(e) + " is drawn " + std::to_string(static_cast<int>(pixels)) + " pixels high, under " +
                         std::to_string(static_cast<int>(rules.minTextPixels)));
    }
    if (Overhang(e.ink, e.box) > rules.tolerance)
      faults.push_back(Quoted(e) + " " + Show(e.ink) + " does not fit its box " + Show(e.box));
    if (e.plate >= 0 && Overhang(e.ink, all[e.plate].box) > rules.tolerance)
      faults.push_back(Quoted(e) + " " + Show(e.ink) + " sticks out of its plate " + all[e.plate].path + " " +
                       Show(all[e.plate].box));
  }
  // Plates that carry texts keep their distance from the screen's edges, once each.
  if (rules.edgeMargin > 0) {
    std::vector<bool> reported(all.size(), false);
    for (const LaidOut& e : all) {
      if (!e.isText || e.ink.width <= 0 || e.plate < 0 || Skipped(e.path, rules)) continue;
      const LaidOut& plate = all[static_cast<size_t>(e.plate)];
      if (reported[static_cast<size_t>(e.plate)] || plate.scrolls || Skipped(plate.path, rules)) continue;
      const Rect& b = plate.box;
      const bool acrossX = b.width >= screen.width - rules.tolerance;
      const bool acrossY = b.height >= screen.height - rules.tolerance;
      const float x = acrossX ? rules.edgeMargin : std::min(b.xMin() - screen.xMin(), screen.xMax() - b.xMax());
      const float y = acrossY ? rules.edgeMargin : std::min(b.yMin() - screen.yMin(), screen.yMax() - b.yMax());
      if (std::min(x, y) < rules.edgeMargin - rules.tolerance) {
        reported[static_cast<size_t>(e.plate)] = true;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", std::min(x, y));
        faults.push_back(plate.path + " " + Show(b) + " comes within " + buf + " px of the screen's edge");
      }
    }
  }
  // An image drawn after a text on the same plate (or on something that lies
  // on it) hides the glyphs under it: a marker, an icon slid over a label.
  // What lies on another plate (a dialog and its backdrop over the screen) is
  // a screen of its own and does not count.
  auto liesOn = [&](const LaidOut& e, int plate) {
    for (int p = e.plate; p >= 0; p = all[static_cast<size_t>(p)].plate)
      if (p == plate) return true;
    return false;
  };
  for (size_t i = 0; i < all.size(); ++i) {
    const LaidOut& text = all[i];
    if (!text.isText || text.ink.width <= 0 || text.plate < 0 || Skipped(text.path, rules)) continue;
    for (size_t j = i + 1; j < all.size(); ++j) {
      const LaidOut& over = all[j];
      if (over.isText || Skipped(over.path, rules) || !liesOn(over, text.plate)) continue;
      if (Shared(text.ink, over.box) > rules.tolerance)
        faults.push_back(Quoted(text) + " " + Show(text.ink) + " is covered by " + over.path + " " + Show(over.box));
    }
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
