// CoinFlight: hears of every change of the saved coins and, after the
// frame's updates (a collect, a claim, a prize all pay inside them), flies
// the rise to the counter. Main thread.
#include "content/CoinFlight.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "content/ContentKit.h"
#include "content/GameAudio.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "playerdata/PlayerData.h"

namespace content {

using namespace platform;

namespace {
constexpr float kPopSeconds = 0.18f, kPopGrowth = 0.25f;
constexpr float kCoinUnits = 90;    // a flying coin's size on the canvas
constexpr float kAmountRise = 230;  // canvas units "+N" rises while the coins fly, from a little above their start
float EaseInOut(float t) { return t * t * (3 - 2 * t); }
}  // namespace

void CoinFlight::OnActivation() {
  seen_ = now_ = shown_ = PlayerData::Coins();
  PlayerData::ResigterOnCoinsChange(Action<int>(this, &CoinFlight::OnCoinsChange));
}

void CoinFlight::OnDeactivation() {
  PlayerData::DeResigterOnCoinsChange(Action<int>(this, &CoinFlight::OnCoinsChange));
}

void CoinFlight::OnCoinsChange(int coins) { now_ = coins; }

void CoinFlight::OnStart() {
  if (counter) counterScale_ = counter->transform().localScale();
}

Vec2 CoinFlight::CentreOf(const RectTransform* rt, Vec2 fallback) const {
  if (!rt || !rt->gameObject().activeInHierarchy()) return fallback;
  return rt->CanvasRect().center();
}

void CoinFlight::Launch(long long before, long long after) {
  // A flight already under way lands at once: the new one counts on from its end.
  startAt_ = before;
  endAt_ = after;
  end_ = CentreOf(to.get(), {0, 0});
  start_ = CentreOf(from.get(), end_ + Vec2{0, -400});
  age_ = 0;
  landed_ = 0;
  flying_ = true;
  if (amount) {
    // Grouped as the counter is, without the pattern's leading zero on a single digit.
    const int gained = static_cast<int>(std::clamp<long long>(after - before, 0, INT32_MAX));
    // Appended, not "+" + a temporary: GCC 12 at -O3 warns falsely about that pattern.
    std::string text = "+";
    text += gained < 10 ? std::to_string(gained) : Format::Grouped(gained);
    amount->text = text;
    amount->gameObject().SetActive(true);
  }
}

void CoinFlight::Land(int index) {
  landed_ = index + 1;
  pop_ = 0;
  const int n = std::max<int>(1, static_cast<int>(coins.size()));
  shown_ = startAt_ + (endAt_ - startAt_) * landed_ / n;
  GameAudio::Ensure().Play(EffectClip(Effect::CoinCount), 0.03f);
}

void CoinFlight::LateEveryFrame() {
  const long long now = now_;
  if (now > seen_)
    Launch(shown_, now);
  else if (now < seen_ && !flying_)
    shown_ = now;  // spent: no flight
  seen_ = now;
  if (flying_) {
    age_ += Time::deltaTime();
    const int n = static_cast<int>(coins.size());
    for (int i = 0; i < n; ++i) {
      Image* coin = coins[static_cast<size_t>(i)].get();
      if (!coin) continue;
      const float t = (age_ - staggerSeconds * static_cast<float>(i)) / flightSeconds;
      const bool inAir = t > 0 && t < 1;
      if (coin->gameObject().activeSelf() != inAir) coin->gameObject().SetActive(inAir);
      if (t >= 1 && landed_ <= i) Land(i);
      if (!inAir) continue;
      const float e = EaseInOut(t);
      // Each coin takes a slightly different arc, so that the handful reads as a shower.
      const float spread = (static_cast<float>(i % 3) - 1) * 60;
      Vec2 p = start_ + (end_ - start_) * e;
      p.x += spread * std::sin(kPi * t);
      p.y += arcUnits * std::sin(kPi * t);
      auto* rt = coin->rectTransform();
      rt->anchoredPosition = p;
      const float size = kCoinUnits * (1 - 0.35f * e);
      rt->sizeDelta = {size, size};
    }
    if (amount) {
      // Up from the prize through the flight, fading over its last third.
      const float total = flightSeconds + staggerSeconds * static_cast<float>(std::max(0, n - 1));
      const float t = std::clamp(age_ / total, 0.0f, 1.0f);
      amount->rectTransform()->anchoredPosition = start_ + Vec2{0, 60 + kAmountRise * (1 - (1 - t) * (1 - t))};
      amount->color.a = std::clamp((1 - t) * 3, 0.0f, 1.0f);
    }
    if (n == 0 || landed_ >= n) {
      flying_ = false;
      shown_ = endAt_;
      if (amount) amount->gameObject().SetActive(false);
    }
  } else {
    shown_ = now;
  }
  pop_ += Time::deltaTime();
  if (!counter) return;
  counter->text = Format::Grouped(static_cast<int>(std::clamp<long long>(shown_, 0, INT32_MAX)));
  const float swell = 1 + kPopGrowth * std::max(0.0f, 1 - pop_ / kPopSeconds);
  Transform& t = counter->transform();
  t.localScale({counterScale_.x * swell, counterScale_.y * swell, counterScale_.z});
}

CoinFlight& AddCoinFlight(Transform& canvas, bool withAmount, int count) {
  GameObject& o = CreateObject("CoinFlight", &canvas);
  o.Add<RectTransform>().Stretch();
  auto& flight = o.Add<CoinFlight>();
  for (int i = 0; i < count; ++i) {
    // Anchored at the canvas's bottom-left corner, so that a place is a canvas point.
    Image& coin = UiImage("Coin", o.transform(),
                          {.place = {.anchor = {0, 0}, .size = {kCoinUnits, kCoinUnits}}, .sprite = CoinSprite()});
    coin.gameObject().SetActive(false);
    flight.coins.emplace_back(coin);
  }
  if (!withAmount) return flight;
  Text& amount = UiText("Amount", o.transform(),
                        {.place = {.anchor = {0, 0}, .size = {420, 120}},
                         .text = "",
                         .style = {.fontSize = 96, .color = Color::Hex(0xffd23f), .bold = true, .shrinkToFit = true}});
  amount.gameObject().SetActive(false);
  flight.amount = amount;
  return flight;
}

}  // namespace content
