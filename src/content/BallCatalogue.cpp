// BallCatalogue: the shop's balls, a picture of each drawn pixel by pixel (a
// shaded sphere with the ball's markings: the first six their own stripe,
// seams, finger holes, beach panels, golden shine and facets, the others a
// pattern in their second colour), and the saved selection read back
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

// The six first balls keep their keys ("Ball0" to "Ball5"), values and
// prices; the others follow, each heavier or bouncier than its neighbours in
// a way that shows beside the track, and dearer the later it comes: the last
// ones are a long game's goal (docs/balance.md).
using enum BallMarks;
constexpr std::array<BallKind, 24> kBalls = {{
    {"Rubber", 0xe03131, 1, 0.8f, 0, true},
    {"Tennis", 0xc0eb75, 0.5f, 0.7f, 500, false},
    {"Bowling", 0x364fc7, 6, 0.1f, 1000, false},
    {"Beach", 0xffa8a8, 0.3f, 0.9f, 1500, false},
    {"Golden", 0xffd23f, 2.5f, 0.5f, 2500, false},
    {"Diamond", 0x99e9f2, 1.5f, 0.95f, 5000, false},
    {"Ping Pong", 0xf8f9fa, 0.05f, 0.85f, 8000, false, Plain},
    {"Basketball", 0xf76707, 0.6f, 0.75f, 12000, false, Seams, 0x2b1a0e},
    {"Snowball", 0xf1f3f5, 0.4f, 0.2f, 18000, false, Speckles, 0xc5d8f0},
    {"Marble", 0x4dabf7, 0.1f, 0.4f, 26000, false, Swirl, 0xe7f5ff},
    {"Melon", 0x2f9e44, 3, 0.25f, 36000, false, Stripes, 0x8ce99a},
    {"Super Bounce", 0xe64980, 0.2f, 0.98f, 50000, false, Dots, 0xfff3bf},
    {"Lava Rock", 0x5c1a1a, 4, 0.3f, 70000, false, Speckles, 0xff922b},
    {"Football", 0xf8f9fa, 0.45f, 0.6f, 95000, false, Dots, 0x212529},
    {"Moon", 0xadb5bd, 8, 0.6f, 125000, false, Speckles, 0x868e96},
    {"Cannonball", 0x343a40, 12, 0.05f, 190000, false, Rings, 0x495057},
    {"Disco", 0xced4da, 1.2f, 0.7f, 240000, false, Facets, 0xffffff},
    {"Pearl", 0xfff9db, 0.8f, 0.9f, 300000, false, Swirl, 0xffffff},
    {"Planet", 0xfab005, 5, 0.45f, 380000, false, Rings, 0xe8590c},
    {"Rainbow", 0x845ef7, 0.9f, 0.85f, 460000, false, Stripes, 0x63e6be},
    {"Ruby", 0xc92a2a, 1.8f, 0.8f, 560000, false, Facets, 0xffc9c9},
    {"Emerald", 0x087f5b, 2.2f, 0.65f, 680000, false, Facets, 0xb2f2bb},
    {"Meteor", 0x495057, 10, 0.35f, 820000, false, Swirl, 0xff6b6b},
    {"Crown Jewel", 0x7048e8, 3.5f, 0.99f, 1200000, false, Rings, 0xffd23f},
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
Color Marked(const BallKind& ball, float u, float v) {
  const Color base = Color::Hex(ball.colour), second = Color::Hex(ball.second);
  const float r = std::hypot(u, v), a = std::atan2(v, u);
  switch (ball.marks) {
    case Stripes:  // bands round the ball, bent as a sphere bends them
      return static_cast<int>(std::floor((u + 0.15f * v * v) * 3.5f + 10)) % 2 ? second : base;
    case Dots: {  // a spot at the middle and five round it
      if (r < 0.2f) return second;
      for (int i = 0; i < 5; ++i) {
        const float at = static_cast<float>(i) * 2 * kPi / 5 + 0.3f;
        if (std::hypot(u - 0.62f * std::cos(at), v - 0.62f * std::sin(at)) < 0.17f) return second;
      }
      return base;
    }
    case Rings:
      return std::cos(r * 11.0f) > 0.55f ? second : base;
    case Facets: {
      const int facet = static_cast<int>((a / (2 * kPi) + 0.5f) * 10) % 10;
      return Mix(base, second, facet % 2 ? 0.15f : (r < 0.4f ? 0.6f : 0.35f));
    }
    case Speckles: {  // a fixed scatter, the same in every picture
      const float n = std::sin(u * 41.0f + 3.1f) * std::sin(v * 37.0f - 1.7f) + std::sin((u + v) * 23.0f);
      return n > 1.1f ? second : base;
    }
    case Swirl:
      return std::sin(a * 2 + r * 9.0f) > 0.6f ? Mix(base, second, 0.7f) : base;
    case Seams: {  // a cross of seams and two curves
      const bool seam = Band(u, 0.04f) || Band(v, 0.04f) || Band(std::hypot(u + 1.1f, v) - 0.75f, 0.035f) ||
                        Band(std::hypot(u - 1.1f, v) - 0.75f, 0.035f);
      return seam ? second : base;
    }
    case Plain:
    case Own:
      break;
  }
  return base;
}

Color Surface(int index, float u, float v) {
  const BallKind& ball = kBalls[static_cast<size_t>(index)];
  const Color base = Color::Hex(ball.colour);
  if (ball.marks != BallMarks::Own) return Marked(ball, u, v);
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
