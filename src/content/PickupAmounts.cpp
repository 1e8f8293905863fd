// PickupAmounts: each number is placed once, where it appears, from the
// character's projected rect in canvas units, then rises from there as the
// camera moves on. Main thread.
#include "content/PickupAmounts.h"

#include <algorithm>
#include <cmath>

#include "content/CharacterOnScreen.h"
#include "content/ContentKit.h"
#include "gameplay/GameManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace content {

using namespace platform;

namespace {
constexpr Vec2 kPlate{230, 96};
constexpr int kFont = 64;
constexpr float kFlyerUnits = 80;
constexpr float kPopSeconds = 0.25f, kPopGrowth = 0.12f;
constexpr const char* kMinus = "\xE2\x88\x92";  // a true minus sign, as wide as the plus
}  // namespace

void PickupAmounts::Show(int amount) {
  if (amount == 0) return;
  auto slot = std::find_if(numbers.begin(), numbers.end(), [](const Slot& s) { return !s.live; });
  if (slot == numbers.end())  // all in use: the oldest gives way
    slot = std::max_element(numbers.begin(), numbers.end(), [](const Slot& a, const Slot& b) { return a.age < b.age; });
  if (slot == numbers.end() || !slot->plate || !slot->text) return;
  std::string text = amount > 0 ? "+" : kMinus;  // appended: GCC 12 at -O3 warns falsely about "+" + a temporary
  text += std::to_string(amount > 0 ? amount : -static_cast<long long>(amount));
  slot->text->text = text;
  slot->text->color = amount > 0 ? gainColor : lossColor;
  slot->age = 0;
  slot->live = true;
  Place(*slot);
  slot->plate->anchoredPosition = slot->from;  // shown this frame, before its next step
  slot->plate->gameObject().SetActive(true);
  if (amount < 0) return;
  auto flyer = std::find_if(flyers.begin(), flyers.end(), [](const Flyer& f) { return !f.live; });
  if (flyer == flyers.end() || !flyer->picture) return;
  flyer->from = slot->from;
  flyer->age = 0;
  flyer->live = true;
  flyer->picture->anchoredPosition = flyer->from;
  flyer->picture->gameObject().SetActive(true);
}

void PickupAmounts::Place(Slot& slot) const {
  const Canvas* canvas = slot.plate->canvas();
  const float k = canvas ? canvas->scaleFactor() : 1;
  const Vec2 size = canvas ? canvas->size() : Canvas::kReferenceResolution;
  const float screenH = static_cast<float>(Input::screenHeight());
  // The character's rect, in canvas units (y up); the screen's centre when it cannot be seen.
  Rect body(size.x / 2, size.y / 2, 0, 0);
  if (auto r = CharacterScreenRect(); r && k > 0)
    body = Rect(r->x / k, (screenH - r->y - r->height) / k, r->width / k, r->height / k);
  const float halfW = kPlate.x / 2 + gapUnits, halfH = kPlate.y / 2;
  // Above the head, with its whole rise clear of the HUD's strip; else beside the body, on the roomier side.
  Vec2 at{body.center().x, body.yMax() + gapUnits + halfH};
  if (at.y + riseUnits + halfH > size.y - topStripUnits) {
    const bool right = size.x - body.xMax() >= body.xMin();
    at = {right ? body.xMax() + halfW : body.xMin() - halfW,
          std::min(body.center().y, size.y - topStripUnits - riseUnits - halfH)};
  }
  at.x = std::clamp(at.x, halfW, std::max(halfW, size.x - halfW));
  at.y = std::clamp(at.y, halfH + gapUnits, std::max(halfH + gapUnits, size.y - riseUnits - halfH));
  slot.from = at;
}

std::vector<const PickupAmounts::Slot*> PickupAmounts::showing() const {
  std::vector<const Slot*> out;
  for (const Slot& s : numbers)
    if (s.live) out.push_back(&s);
  std::sort(out.begin(), out.end(), [](const Slot* a, const Slot* b) { return a->age > b->age; });
  return out;
}

void PickupAmounts::PopBar() { sincePop_ = 0; }

void PickupAmounts::LateEveryFrame() {
  const float dt = Time::deltaTime();
  // Paused, or the run over: the menus and the result own the screen, and what a pick-up did is old news.
  bool playing = GameManager::isControllerOn && !GameManager::isGameOver;
  for (const auto& menu : menus) playing = playing && !(menu && menu->activeInHierarchy());
  for (Slot& s : numbers) {
    if (!s.live || !s.plate) continue;
    s.age += dt;
    if (s.age >= lifeSeconds || !playing) {
      s.live = false;
      s.plate->gameObject().SetActive(false);
      continue;
    }
    const float t = s.age / lifeSeconds;
    // Up quickly, then settling; it fades over its last 40 %.
    s.plate->anchoredPosition = s.from + Vec2{0, riseUnits * (1 - (1 - t) * (1 - t))};
    const float alpha = std::clamp((1 - t) / 0.4f, 0.0f, 1.0f);
    if (auto* plate = s.plate->Get<Image>()) plate->color.a = 0.55f * alpha;
    if (s.text) s.text->color.a = alpha;
  }
  const Vec2 target = bar && bar->gameObject().activeInHierarchy() ? bar->CanvasRect().center() : Vec2{};
  for (Flyer& f : flyers) {
    if (!f.live || !f.picture) continue;
    f.age += dt;
    const float t = std::min(1.0f, f.age / flightSeconds);
    if (t >= 1) {
      f.live = false;
      f.picture->gameObject().SetActive(false);
      PopBar();
      continue;
    }
    const float e = t * t;  // speeding up into the bar
    f.picture->anchoredPosition = f.from + (target - f.from) * e;
    const float size = kFlyerUnits * (1 - 0.4f * e);
    f.picture->sizeDelta = {size, size};
  }
  sincePop_ += dt;
  if (!bar) return;
  // The pop is on top of the scale the screen's layout gives the bar; a scale this did not write is the layout's.
  Transform& t = bar->transform();
  if (t.localScale() != written_) settled_ = t.localScale();
  const float swell = 1 + kPopGrowth * std::max(0.0f, std::sin(kPi * std::min(1.0f, sincePop_ / kPopSeconds)));
  written_ = {settled_.x * swell, settled_.y * swell, settled_.z};
  t.localScale(written_);
}

PickupAmounts& AddPickupAmounts(Transform& canvas, int count) {
  GameObject& o = CreateObject("PickupAmounts", &canvas);
  o.Add<RectTransform>().Stretch();
  auto& amounts = o.Add<PickupAmounts>();
  for (int i = 0; i < count; ++i) {
    // Anchored at the canvas's bottom-left corner, so that a place is a canvas point.
    Image& plate = UiImage("Amount", o.transform(),
                           {.place = {.anchor = {0, 0}, .size = kPlate},
                            .color = Color(0.06f, 0.03f, 0.16f, 0.55f),
                            .sprite = RoundedRectSprite(kPlate)});
    Text& text = UiText(
        "Text", plate.transform(),
        {.place = {.size = kPlate}, .text = "", .style = {.fontSize = kFont, .bold = true, .shrinkToFit = true}});
    text.Get<RectTransform>()->Stretch();
    plate.gameObject().SetActive(false);
    amounts.numbers.push_back({.plate = *plate.rectTransform(), .text = text});
    Image& money = UiImage("Money", o.transform(),
                           {.place = {.anchor = {0, 0}, .size = {kFlyerUnits, kFlyerUnits}}, .sprite = CoinSprite()});
    money.gameObject().SetActive(false);
    amounts.flyers.push_back({.picture = *money.rectTransform()});
  }
  return amounts;
}

}  // namespace content
