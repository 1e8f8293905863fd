// BallCatalogue: the six balls, a picture of each drawn pixel by pixel (a
// shaded sphere with the ball's own markings: stripe, seams, finger holes,
// beach panels, a golden shine, facets), and the saved selection read back
// from the preferences store. Pictures are cached per World in its
// AssetCache. Main thread.
#include "content/BallCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/media/AssetCache.h"
#include "platform/store/PreferencesStore.h"
#include "playerdata/PlayerData.h"

namespace content {

using namespace platform;

namespace {

constexpr std::array<BallKind, 6> kBalls = {{
    {"Rubber", 0xe03131, 1, 0.8f, 0, true},
    {"Tennis", 0xc0eb75, 0.5f, 0.7f, 500, false},
    {"Bowling", 0x364fc7, 6, 0.1f, 1000, false},
    {"Beach", 0xffa8a8, 0.3f, 0.9f, 1500, false},
    {"Golden", 0xffd23f, 2.5f, 0.5f, 2500, false},
    {"Diamond", 0x99e9f2, 1.5f, 0.95f, 5000, false},
}};

constexpr int kPictureSize = 128;

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// Whether a point at signed distance `d` from a line lies on a band of
/// half-width `width` along it (both in the -1..1 picture space).
bool Band(float d, float width) { return std::abs(d) < width; }

/// The colour of ball `index` at (u, v), -1..1 across the picture, +v up,
/// before the sphere's shading.
Color Surface(int index, float u, float v) {
  const Color base = Color::Hex(kBalls[static_cast<size_t>(index)].colour);
  switch (index) {
    case 0: {  // rubber: a yellow band round the middle
      return Band(v + 0.12f * u * u, 0.13f) ? Color::Hex(0xffd43b) : base;
    }
    case 1: {  // tennis: two white seams curving in from the sides
      float left = std::hypot(u + 1.25f, v) - 0.85f, right = std::hypot(u - 1.25f, v) - 0.85f;
      return Band(left, 0.05f) || Band(right, 0.05f) ? Color::Hex(0xf8f9fa) : base;
    }
    case 2: {  // bowling: three finger holes
      const float holes[3][3] = {{-0.18f, 0.32f, 0.13f}, {0.16f, 0.34f, 0.13f}, {0.0f, -0.02f, 0.16f}};
      for (const auto& h : holes)
        if (std::hypot(u - h[0], v - h[1]) < h[2]) return Color::Hex(0x0b1340);
      return base;
    }
    case 3: {  // beach: six coloured panels and a white cap
      if (std::hypot(u, v) < 0.18f) return Color::white();
      const Color panels[] = {Color::Hex(0xff6b6b), Color::white(), Color::Hex(0x4dabf7),
                              Color::Hex(0xffd43b), Color::white(), Color::Hex(0x69db7c)};
      float a = std::atan2(v, u) / (2 * kPi) + 0.5f;
      return panels[std::clamp(static_cast<int>(a * 6), 0, 5)];
    }
    case 4: {  // golden: rings of lighter gold
      float r = std::hypot(u, v);
      return Mix(base, Color::Hex(0xfff3bf), 0.5f + 0.5f * std::cos(r * 9.0f) > 0.8f ? 0.5f : 0.0f);
    }
    case 5: {  // diamond: eight facets of alternating light
      float a = std::atan2(v, u) / (2 * kPi) + 0.5f;
      int facet = static_cast<int>(a * 8) % 8;
      float shade = facet % 2 == 0 ? 0.0f : 0.35f;
      if (std::hypot(u, v) < 0.45f) shade = 0.55f - shade;
      return Mix(base, Color::white(), shade);
    }
    default:
      return base;
  }
}

std::shared_ptr<Sprite> DrawBall(int index) {
  auto tex = std::make_shared<Texture>(kPictureSize, kPictureSize);
  const float half = kPictureSize / 2.0f, radius = half - 1;
  for (int y = 0; y < kPictureSize; ++y)
    for (int x = 0; x < kPictureSize; ++x) {
      const float px = static_cast<float>(x) + 0.5f - half, py = half - (static_cast<float>(y) + 0.5f);
      const float dist = std::hypot(px, py);
      const float cover = std::clamp(radius + 0.5f - dist, 0.0f, 1.0f);
      if (cover <= 0) {
        tex->SetPixel(x, y, Color::clear());
        continue;
      }
      const float u = px / radius, v = py / radius;
      // A sphere lit from the upper left: diffuse light, a soft highlight and
      // a darker rim.
      const float nz = std::sqrt(std::max(0.0f, 1 - u * u - v * v));
      const float light = std::clamp(0.55f + 0.45f * (-0.45f * u + 0.55f * v + 0.7f * nz), 0.0f, 1.0f);
      Color c = Surface(index, u, v) * light;
      const float shine = std::pow(std::clamp(1 - std::hypot(u + 0.35f, v - 0.4f) / 0.35f, 0.0f, 1.0f), 2.0f);
      c = Mix(c, Color::white(), 0.7f * shine);
      c.a = cover;
      tex->SetPixel(x, y, c);
    }
  return Sprite::Create(tex, std::string("Ball ") + kBalls[static_cast<size_t>(index)].name);
}

bool IsBall(int index) { return index >= 0 && static_cast<size_t>(index) < kBalls.size(); }

}  // namespace

std::span<const BallKind> Balls() { return kBalls; }

std::shared_ptr<Sprite> BallPicture(int index) {
  if (!IsBall(index)) index = 0;
  return AssetCache::Of().Get<Sprite>("ball picture " + std::to_string(index), [index] { return DrawBall(index); });
}

SelectedBall CurrentBall() {
  const BallKind& first = kBalls[0];
  SelectedBall ball{0, first.weight, first.bounce};
  const int index = PlayerData::selectedSkin();
  if (IsBall(index)) {
    ball.index = index;
  } else {
    Log::Warning("ball: the saved selection " + std::to_string(index) + " is no ball; showing ball 0");
  }
  // The shop saves the weight and bounce with the selection; before any
  // selection there are none, and the ball is ball 0 with its own values.
  if (Prefs::HasKey("weight")) {
    const float w = PlayerData::weight();
    if (std::isfinite(w) && w > 0)
      ball.weight = w;
    else
      Log::Warning("ball: the saved weight " + std::to_string(w) + " is not usable; using " +
                   std::to_string(first.weight));
  }
  if (Prefs::HasKey("Bounciness")) {
    const float b = PlayerData::Bounciness();
    if (std::isfinite(b) && b >= 0 && b <= 1)
      ball.bounce = b;
    else
      Log::Warning("ball: the saved bounce " + std::to_string(b) + " is not usable; using " +
                   std::to_string(first.bounce));
  }
  return ball;
}

}  // namespace content
