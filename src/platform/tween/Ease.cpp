// Ease: the easing functions. Pure; any thread.
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kPiF = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;             // the classic overshoot: about 10 %
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot for each half

// Small powers by multiplication: thousands of tweens ease every frame.
constexpr float P2(float x) { return x * x; }
constexpr float P3(float x) { return x * x * x; }
constexpr float P4(float x) { return P2(x) * P2(x); }
constexpr float P5(float x) { return P4(x) * x; }

// sin(x) for |x| <= pi/2 as an odd polynomial (Taylor to x^9; error below
// 4e-6 there): no libm call, exactly 0 at 0, and the sine eases built on it
// stay within 1e-5 of the trigonometric curves, exact at 0, 0.5 and 1. The
// polynomial rises a hair past 1 near pi/2, so it is clamped: eases that
// stay within 0..1 must not leave it, and they still never fall.
constexpr float SinHalfTurn(float x) {
  float x2 = x * x;
  float s = x * (1 + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 + x2 * (1.0f / 362880)))));
  return std::clamp(s, -1.0f, 1.0f);
}

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    // 1 - cos(t pi/2) = 1 - sin((1 - t) pi/2); (1 - cos(t pi)) / 2 = (1 + sin((t - 1/2) pi)) / 2.
    case Ease::InSine:
      return 1 - SinHalfTurn((1 - t) * kPiF / 2);
    case Ease::OutSine:
      return SinHalfTurn(t * kPiF / 2);
    case Ease::InOutSine:
      return (1 + SinHalfTurn((t - 0.5f) * kPiF)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - P2(-2 * t + 2) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - P3(1 - t);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - P3(-2 * t + 2) / 2;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1 - P4(1 - t);
    case Ease::InOutQuart:
      return t < 0.5f ? 8 * t * t * t * t : 1 - P4(-2 * t + 2) / 2;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      return 1 - P5(1 - t);
    case Ease::InOutQuint:
      return t < 0.5f ? 16 * t * t * t * t * t : 1 - P5(-2 * t + 2) / 2;
    case Ease::InExpo:
      return std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - P2(-2 * t + 2)) + 1) / 2;
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5f ? (P2(2 * t) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (P2(2 * t - 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic: {
      constexpr float c = 2 * kPiF / 3;
      return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
    }
    case Ease::OutElastic: {
      constexpr float c = 2 * kPiF / 3;
      return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
    }
    case Ease::InOutElastic: {
      constexpr float c = 2 * kPiF / 4.5f;
      return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                      : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;  // an out-of-range value behaves as linear
}

const char* EaseName(Ease ease) {
  static const char* const names[] = {
      "linear",         "easeInSine",    "easeOutSine",    "easeInOutSine",    "easeInQuad",   "easeOutQuad",
      "easeInOutQuad",  "easeInCubic",   "easeOutCubic",   "easeInOutCubic",   "easeInQuart",  "easeOutQuart",
      "easeInOutQuart", "easeInQuint",   "easeOutQuint",   "easeInOutQuint",   "easeInExpo",   "easeOutExpo",
      "easeInOutExpo",  "easeInCirc",    "easeOutCirc",    "easeInOutCirc",    "easeInBack",   "easeOutBack",
      "easeInOutBack",  "easeInElastic", "easeOutElastic", "easeInOutElastic", "easeInBounce", "easeOutBounce",
      "easeInOutBounce"};
  auto i = static_cast<unsigned>(ease);
  return i < sizeof names / sizeof names[0] ? names[i] : "unknown";
}

}  // namespace platform
