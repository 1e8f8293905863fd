// FloatingNumbers: a pool of world texts; each rises at a steady pace and
// fades over its last half. Reads Time's frame step. Main thread only.
#include "effects/FloatingNumbers.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Time.h"
#include "platform/core/World.h"

using platform::Color;
using platform::Text3D;
using platform::Vec3;

std::string SignedAmount(int amount) {
  if (amount == 0) return "0";
  // The magnitude as unsigned, so that the lowest int has one too.
  unsigned magnitude = amount < 0 ? 0u - static_cast<unsigned>(amount) : static_cast<unsigned>(amount);
  return (amount > 0 ? "+" : "\xE2\x88\x92") + std::to_string(magnitude);
}

void FloatingNumbers::Show(Vec3 at, int amount) {
  if (amount == 0) return;
  Slot* slot = nullptr;
  for (Slot& s : slots_)
    if (!s.live && s.shown.text) {
      slot = &s;
      break;
    }
  if (!slot) {
    platform::GameObject& o = platform::CreateObject("Amount", &transform());
    auto& text = o.Add<Text3D>();
    text.bold = true;
    slots_.push_back({{text, at, 0}, false});
    slot = &slots_.back();
  }
  Text3D& text = *slot->shown.text;
  text.text = SignedAmount(amount);
  text.lineHeight = lineHeight;
  text.color = amount > 0 ? gainColor : lossColor;
  text.transform().position(at);
  text.gameObject().SetActive(true);
  slot->shown.from = at;
  slot->shown.age = 0;
  slot->live = true;
}

std::vector<FloatingNumbers::Shown> FloatingNumbers::showing() const {
  std::vector<Shown> out;
  for (const Slot& s : slots_)
    if (s.live) out.push_back(s.shown);
  std::sort(out.begin(), out.end(), [](const Shown& a, const Shown& b) { return a.age > b.age; });
  return out;
}

void FloatingNumbers::EveryFrame() {
  const float dt = platform::Time::deltaTime();
  const float life = std::max(lifeSeconds, 0.01f);
  for (Slot& s : slots_) {
    if (!s.live || !s.shown.text) continue;
    s.shown.age += dt;
    Text3D& text = *s.shown.text;
    if (s.shown.age >= life) {
      s.live = false;
      text.gameObject().SetActive(false);
      continue;
    }
    float k = s.shown.age / life;
    text.transform().position(s.shown.from + Vec3{0, riseMetres * k, 0});
    // Fully there for the first half, then fading out.
    text.color.a = std::clamp(2 * (1 - k), 0.0f, 1.0f);
  }
}
