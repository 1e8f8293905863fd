// WheelPrizeGlow: watches the wheel's spinning flag for the stop, and
// tints the winning plate from its own colour to white and back. Main thread.
#include "content/WheelPrizeGlow.h"

#include <cmath>

#include "content/CharacterOnScreen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace content {

using namespace platform;

void WheelPrizeGlow::LateEveryFrame() {
  if (spot && spot->canvas())
    if (auto p = ScreenPointOf(winningPlace)) {
      const float k = spot->canvas()->scaleFactor();
      spot->anchoredPosition = {p->x / k, (static_cast<float>(Input::screenHeight()) - p->y) / k};
    }
  if (!wheel) return;
  const bool spinning = wheel->spinning;
  const auto count = static_cast<int>(sectors.size());
  if (wasSpinning_ && !spinning && count > 0) {
    if (glowing_ >= 0 && sectors[static_cast<size_t>(glowing_)])
      sectors[static_cast<size_t>(glowing_)]->material.color = base_;
    glowing_ = ((wheel->itemNumber % count) + count) % count;
    if (MeshRenderer* plate = sectors[static_cast<size_t>(glowing_)].get()) base_ = plate->material.color;
    age_ = 0;
  }
  wasSpinning_ = spinning;
  if (glowing_ < 0) return;
  MeshRenderer* plate = sectors[static_cast<size_t>(glowing_)].get();
  age_ += Time::deltaTime();
  if (!plate || age_ >= glowSeconds || spinning) {
    if (plate) plate->material.color = base_;
    glowing_ = -1;
    return;
  }
  // Bright at once, flashing, fading into its own colour by the end.
  const float flash = 0.5f + 0.5f * std::cos(2 * kPi * flashesPerSecond * age_);
  const float k = flash * (1 - age_ / glowSeconds);
  plate->material.color = Color::Lerp(base_, Color::white(), 0.8f * k);
}

}  // namespace content
