// SplashShow: the coin's turn and bob and the bar's fill are worked out from
// the scene's age each frame. Main thread.
#include "content/SplashShow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace content {

using namespace platform;

void SplashShow::OnStart() {
  if (coin) coinHome_ = coin->anchoredPosition;
  if (fill) fill->fillAmount(0);
}

void SplashShow::EveryFrame() {
  age_ += Time::deltaTime();
  if (fill) fill->fillAmount(std::clamp(age_ / std::max(staySeconds, 0.01f), 0.0f, 1.0f));
  if (!coin) return;
  // Seen edge-on twice a turn; never quite a line, so that it reads as a coin turning.
  const float turn = 2 * kPi * age_ / turnSeconds;
  const float width = std::max(0.12f, std::fabs(std::cos(turn)));
  coin->transform().localScale({width, 1, 1});
  coin->anchoredPosition = {coinHome_.x, coinHome_.y + 24 * std::sin(turn / 2)};
}

}  // namespace content
