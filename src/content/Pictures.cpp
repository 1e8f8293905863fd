// Pictures: every illustration of the game drawn in code with the Painter,
// in the level's own colours (the runner's outfits from Character's table,
// gold coins, dark red junk, blue and red giants). Sprites are made on first
// use and kept in the World's AssetCache; the icon and house-ad textures are
// drawn on each call, for tools that write them to files. Main thread.
#include "content/Pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Character.h"
#include "content/ContentKit.h"
#include "content/LevelPalette.h"
#include "content/Painter.h"
#include "gameplay/welthStatus.h"
#include "platform/media/AssetCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace content {

using namespace platform;

namespace {

// The level's palette, and the pictures' own shades of it.
using namespace palette;
constexpr Color kGoldLight = Color::Hex(0xffe98a);
constexpr Color kMeadow = Color::Hex(0x6ccf5f);
constexpr Color kInk = Color::Hex(0x2b1a5e);  // the menus' purple, for outlines and marks
constexpr Color kGood = Color::Hex(0x2fbf4a);
constexpr Color kBad = Color::Hex(0xe03131);
constexpr Color kOurGiant = Color::Hex(0x1e9bff);
constexpr Color kOurGiantHead = Color::Hex(0xffd34d);
constexpr Color kEnemyGiant = Color::Hex(0xd62839);
constexpr Color kEnemyGiantHead = Color::Hex(0x4a1020);
constexpr Color kGate = Color(0.35f, 0.75f, 1.0f, 0.55f);

// Story and help pictures: 4:3 on a grid of 400 x 300 design units; the hub
// screens' tips square, 200 units across.
constexpr Vec2 kWideGrid{400, 300};
constexpr Vec2 kSquareGrid{200, 200};

Color Darker(Color c, float t) { return Color::Lerp(c, Color(0, 0, 0, c.a), t); }
Color Lighter(Color c, float t) { return Color::Lerp(c, Color(1, 1, 1, c.a), t); }

// Pieces -----------------------------------------------------------------------

struct Pose {
  bool back = false;   // seen from behind, as in a level
  float stride = 0;    // -1 .. 1: which leg is lifted, arms swinging against it
  bool cheer = false;  // arms up
};

/// The runner standing with its feet at `feet`, `height` tall, dressed for `status`.
void Runner(Painter& p, Vec2 feet, float height, welthStatus status, Pose pose = {}) {
  const float u = height / 2.0f;  // body units: the 3D character is 2 tall with its crown
  auto at = [&](float x, float y) { return Vec2{feet.x + x * u, feet.y - y * u}; };
  const OutfitColors look = OutfitLook(status);
  const Color dark = Color::Hex(0x111111);

  // Legs and shoes; the lifted leg's foot rises.
  for (int side : {-1, 1}) {
    float lift = std::max(0.0f, pose.stride * static_cast<float>(side)) * 0.16f;
    float x = 0.14f * static_cast<float>(side);
    p.Box(at(x - 0.105f, 0.8f), at(x + 0.105f, 0.08f + lift), look.legs);
    p.Box(at(x - 0.12f, 0.11f + lift), at(x + 0.12f, lift), look.shoes, 0.03f * u);
  }
  // Arms, swinging against the legs, or raised.
  Vec2 hands[2];
  for (int side : {-1, 1}) {
    float s = static_cast<float>(side);
    Vec2 shoulder = at(0.34f * s, 1.34f);
    Vec2 hand = pose.cheer ? at(0.62f * s, 1.9f) : at(0.4f * s, 0.84f - pose.stride * s * 0.1f);
    p.Line(shoulder, hand, 0.15f * u, look.sleeves);
    p.Circle(hand, 0.08f * u, kCharacterSkin);
    hands[side < 0 ? 0 : 1] = hand;
  }
  p.Box(at(-0.28f, 1.4f), at(0.28f, 0.76f), look.shirt, 0.05f * u);
  p.Box(at(-0.07f, 1.47f), at(0.07f, 1.36f), kCharacterSkin);

  const bool poor = status == welthStatus::Poor, bling = status == welthStatus::Bling;
  const bool suit = status == welthStatus::Rich || status == welthStatus::Business;
  if (!pose.back) {
    if (poor) {
      p.Box(at(0.04f, 1.07f), at(0.2f, 0.93f), Color::Hex(0xb08040), 0.01f * u);
      p.Line(at(-0.21f, 1.25f), at(-0.09f, 1.22f), 0.04f * u, Color::Hex(0x3d2a14));
      p.Line(at(-0.2f, 0.8f), at(-0.12f, 0.9f), 0.03f * u, Color::Hex(0x3d2a14));
    }
    if (status == welthStatus::BelewRich) p.Box(at(-0.16f, 1.41f), at(0.16f, 1.33f), Color::white(), 0.02f * u);
    if (suit) {
      p.Polygon({at(-0.1f, 1.4f), at(0.1f, 1.4f), at(0, 1.0f)}, Color::white());
      Color tie = status == welthStatus::Rich ? Color::Hex(0xdc2626) : Color::Hex(0xf5c542);
      p.Polygon({at(-0.035f, 1.36f), at(0.035f, 1.36f), at(0.055f, 1.02f), at(0, 0.96f), at(-0.055f, 1.02f)}, tie);
    }
    if (bling) {
      for (int i = 0; i < 9; ++i) {
        float a = kPi * (0.15f + 0.7f * static_cast<float>(i) / 8.0f);
        p.Circle(at(0.2f * std::cos(a), 1.38f - 0.3f * std::sin(a)), 0.035f * u, Color::Hex(0xfff7c2));
      }
      p.Circle(at(0, 1.04f), 0.085f * u, Color::Hex(0xfff7c2));
      p.Circle(at(0, 1.04f), 0.05f * u, kGoldDark);
    }
  }

  // The head: seen from behind it is mostly hair.
  if (pose.back) {
    p.Circle(at(0, 1.62f), 0.2f * u, kCharacterSkin);
    p.Ellipse(at(0, 1.66f), {0.21f * u, 0.19f * u}, kCharacterHair);
    p.Ellipse(at(0, 1.42f), {0.075f * u, 0.15f * u}, kCharacterHair);  // her ponytail
    p.Circle(at(0, 1.55f), 0.045f * u, kBad);
  } else {
    p.Ellipse(at(0, 1.69f), {0.22f * u, 0.17f * u}, kCharacterHair);
    for (float side : {-1.0f, 1.0f}) p.Ellipse(at(0.17f * side, 1.58f), {0.07f * u, 0.13f * u}, kCharacterHair);
    p.Circle(at(0, 1.6f), 0.19f * u, kCharacterSkin);
    p.Ellipse(at(0, 1.75f), {0.19f * u, 0.075f * u}, kCharacterHair);
    if (bling) {
      p.Box(at(-0.17f, 1.65f), at(0.17f, 1.56f), dark, 0.03f * u);
    } else {
      p.Circle(at(-0.07f, 1.61f), 0.026f * u, dark);
      p.Circle(at(0.07f, 1.61f), 0.026f * u, dark);
    }
    if (poor)
      p.Polyline({at(-0.06f, 1.48f), at(0, 1.5f), at(0.06f, 1.48f)}, 0.022f * u, dark);
    else
      p.Polyline({at(-0.07f, 1.52f), at(0, 1.48f), at(0.07f, 1.52f)}, 0.022f * u, dark);
  }
  if (status == welthStatus::Business) {
    p.Box(at(-0.3f, 1.83f), at(0.3f, 1.78f), Color::Hex(0x18181b), 0.02f * u);
    p.Box(at(-0.19f, 1.98f), at(0.19f, 1.81f), Color::Hex(0x18181b), 0.03f * u);
    if (!pose.cheer) {
      Vec2 h = hands[0];
      p.Ring({h.x, h.y + 0.02f * u}, 0.06f * u, 0.025f * u, Color::Hex(0x5a2e0e));
      p.Box({h.x - 0.16f * u, h.y + 0.05f * u}, {h.x + 0.16f * u, h.y + 0.32f * u}, Color::Hex(0x8b5a2b), 0.03f * u);
    }
  }
  if (bling) {
    p.Polygon({at(-0.16f, 1.78f), at(0.16f, 1.78f), at(0.17f, 2.0f), at(0.085f, 1.88f), at(0, 2.02f),
               at(-0.085f, 1.88f), at(-0.17f, 2.0f)},
              kGold);
    p.Circle(at(0, 1.83f), 0.03f * u, kBad);
  }
}

/// A coin seen face on, `r` in radius.
void Coin(Painter& p, Vec2 c, float r) {
  p.Circle(c, r, kGoldDark);
  p.Circle(c, r * 0.8f, kGold);
  p.Fill(
      {c.x - r, c.y - r}, {c.x + r, c.y + r},
      [c, r](Vec2 q) {
        float band = std::abs((q.x - c.x) - (q.y - c.y)) * 0.7071f - r * 0.13f;
        return std::max(band, std::hypot(q.x - c.x, q.y - c.y) - r * 0.8f);
      },
      kGoldLight);
}

/// A coin lying flat, seen from above and in front: an ellipse with an edge.
void FlatCoin(Painter& p, Vec2 c, float r) {
  p.Ellipse({c.x, c.y + r * 0.18f}, {r, r * 0.45f}, kGoldDark);
  p.Ellipse(c, {r, r * 0.45f}, kGold);
  p.Ellipse(c, {r * 0.6f, r * 0.27f}, kGoldLight);
}

/// A stack of `count` flat coins standing at `base`.
void CoinStack(Painter& p, Vec2 base, float r, int count) {
  for (int i = 0; i < count; ++i) FlatCoin(p, {base.x, base.y - static_cast<float>(i) * r * 0.32f}, r);
}

/// The poor pick-up: a patched sack of junk, `s` across.
void JunkBag(Painter& p, Vec2 c, float s) {
  p.Ellipse({c.x, c.y + s * 0.1f}, {s * 0.5f, s * 0.44f}, kJunk);
  p.Polygon({{c.x - s * 0.14f, c.y - s * 0.3f},
             {c.x + s * 0.14f, c.y - s * 0.3f},
             {c.x + s * 0.24f, c.y - s * 0.5f},
             {c.x - s * 0.24f, c.y - s * 0.5f}},
            kJunkDark);
  p.Box({c.x - s * 0.16f, c.y - s * 0.36f}, {c.x + s * 0.16f, c.y - s * 0.28f}, Color::Hex(0xb08040), s * 0.03f);
  p.Box({c.x + s * 0.05f, c.y + s * 0.05f}, {c.x + s * 0.27f, c.y + s * 0.25f}, Color::Hex(0x5c0c18), s * 0.03f);
  p.Line({c.x - s * 0.28f, c.y + s * 0.05f}, {c.x - s * 0.12f, c.y + s * 0.2f}, s * 0.035f, kJunkDark);
}

/// A thick arrow from `a` to `b`.
void Arrow(Painter& p, Vec2 a, Vec2 b, float width, Color color) {
  float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len <= 0) return;
  float ux = dx / len, uy = dy / len, head = width * 1.6f;
  Vec2 neck{b.x - ux * head, b.y - uy * head};
  p.Line(a, neck, width, color);
  p.Polygon({b,
             {neck.x - uy * head * 0.75f, neck.y + ux * head * 0.75f},
             {neck.x + uy * head * 0.75f, neck.y - ux * head * 0.75f}},
            color);
}

/// A round badge with a plus or a minus.
void SignBadge(Painter& p, Vec2 c, float r, bool plus) {
  p.Circle(c, r, plus ? kGood : kBad);
  p.Line({c.x - r * 0.5f, c.y}, {c.x + r * 0.5f, c.y}, r * 0.3f, Color::white());
  if (plus) p.Line({c.x, c.y - r * 0.5f}, {c.x, c.y + r * 0.5f}, r * 0.3f, Color::white());
}

/// A battle giant, ours (blue) or the enemy's (red), feet at `feet`.
void Giant(Painter& p, Vec2 feet, float height, bool ours, float stride = 0) {
  const Color body = ours ? kOurGiant : kEnemyGiant, head = ours ? kOurGiantHead : kEnemyGiantHead;
  const Color legs = Color::Lerp(body, Color::black(), 0.35f);
  const float u = height / 1.5f;
  auto at = [&](float x, float y) { return Vec2{feet.x + x * u, feet.y - y * u}; };
  for (int side : {-1, 1}) {
    float lift = std::max(0.0f, stride * static_cast<float>(side)) * 0.12f;
    float x = 0.13f * static_cast<float>(side);
    p.Box(at(x - 0.1f, 0.62f), at(x + 0.1f, lift), legs, 0.02f * u);
  }
  p.Box(at(-0.44f, 1.12f), at(0.44f, 0.6f), body, 0.07f * u);
  p.Box(at(-0.28f, 1.18f), at(0.28f, 0.58f), body, 0.06f * u);
  p.Circle(at(0, 1.33f), 0.18f * u, head);
}

/// A multiplier gate: a translucent blue panel between two posts, with its label.
void Gate(Painter& p, Vec2 centre, Vec2 size, const char* label) {
  Vec2 min{centre.x - size.x / 2, centre.y - size.y / 2}, max{centre.x + size.x / 2, centre.y + size.y / 2};
  p.Box(min, max, kGate, size.y * 0.06f);
  float post = size.x * 0.07f;
  p.Box({min.x - post, min.y - post}, {min.x + post, max.y}, Color::Hex(0x1c7ed6), post * 0.5f);
  p.Box({max.x - post, min.y - post}, {max.x + post, max.y}, Color::Hex(0x1c7ed6), post * 0.5f);
  p.Label({centre.x, centre.y - size.y * 0.08f}, size.y * 0.5f, label, size.y * 0.1f, Color::white());
}

/// The enemy's base: a red tower with a dark roof and door, standing at `foot`.
void EnemyBase(Painter& p, Vec2 foot, float width) {
  const float h = width * 0.95f;
  p.Box({foot.x - width / 2, foot.y - h}, {foot.x + width / 2, foot.y}, Color::Hex(0x8e1b2b));
  p.Box({foot.x - width * 0.58f, foot.y - h - width * 0.16f}, {foot.x + width * 0.58f, foot.y - h + width * 0.02f},
        Color::Hex(0x3d0c14), width * 0.03f);
  for (int i = 0; i < 3; ++i) {
    float x = foot.x - width * 0.4f + width * 0.4f * static_cast<float>(i);
    p.Box({x - width * 0.08f, foot.y - h - width * 0.3f}, {x + width * 0.08f, foot.y - h - width * 0.1f},
          Color::Hex(0x3d0c14));
  }
  p.Box({foot.x - width * 0.17f, foot.y - h * 0.45f}, {foot.x + width * 0.17f, foot.y}, Color::Hex(0x1b0508),
        width * 0.1f);
}

/// Our cannon, muzzle up the lane, standing at `foot`.
void Cannon(Painter& p, Vec2 foot, float width) {
  p.Box({foot.x - width * 0.16f, foot.y - width * 1.1f}, {foot.x + width * 0.16f, foot.y - width * 0.3f},
        Color::Hex(0x40444f), width * 0.08f);
  p.Circle({foot.x, foot.y - width * 1.1f}, width * 0.17f, Color::Hex(0x2b2d42));
  p.Box({foot.x - width * 0.5f, foot.y - width * 0.55f}, {foot.x + width * 0.5f, foot.y - width * 0.15f},
        Color::Hex(0x2b2d42), width * 0.06f);
  p.Circle({foot.x - width * 0.4f, foot.y - width * 0.15f}, width * 0.17f, Color::Hex(0x8d5a2b));
  p.Circle({foot.x + width * 0.4f, foot.y - width * 0.15f}, width * 0.17f, Color::Hex(0x8d5a2b));
}

/// The track in perspective, from `bottomHalf` wide at `bottomY` to
/// `topHalf` wide at `topY`, centred on `cx`, with its pink rails.
void Road(Painter& p, float cx, float topY, float bottomY, float topHalf, float bottomHalf) {
  float rail = bottomHalf * 0.06f;
  p.Polygon({{cx - topHalf - rail * 0.3f, topY},
             {cx + topHalf + rail * 0.3f, topY},
             {cx + bottomHalf + rail, bottomY},
             {cx - bottomHalf - rail, bottomY}},
            kRail);
  p.Polygon({{cx - topHalf, topY}, {cx + topHalf, topY}, {cx + bottomHalf, bottomY}, {cx - bottomHalf, bottomY}},
            kTrack);
}

/// A point on that road: `across` -1 .. 1, `along` 0 (near) .. 1 (far).
Vec2 OnRoad(float cx, float topY, float bottomY, float topHalf, float bottomHalf, float across, float along) {
  float depth = along * along * 0.3f + along * 0.7f;  // closer rows spread further apart
  float y = bottomY + (topY - bottomY) * depth;
  float half = bottomHalf + (topHalf - bottomHalf) * depth;
  return {cx + across * half, y};
}

/// A puffy white cloud.
void Cloud(Painter& p, Vec2 c, float s, Color color = Color(1, 1, 1, 0.9f)) {
  p.Fill(
      {c.x - s, c.y - s * 0.6f}, {c.x + s, c.y + s * 0.3f},
      [c, s](Vec2 q) {
        float a = std::hypot(q.x - c.x, q.y - c.y + s * 0.1f) - s * 0.42f;
        float b = std::hypot(q.x - c.x + s * 0.5f, q.y - c.y) - s * 0.3f;
        float d = std::hypot(q.x - c.x - s * 0.5f, q.y - c.y) - s * 0.32f;
        float base =
            Painter::BoxDistance(q, {c.x - s * 0.8f, c.y - s * 0.05f}, {c.x + s * 0.8f, c.y + s * 0.3f}, s * 0.15f);
        return std::min({a, b, d, base});
      },
      color);
}

/// A round tree on the meadow, standing at `foot`.
void Tree(Painter& p, Vec2 foot, float s) {
  p.Box({foot.x - s * 0.08f, foot.y - s * 0.6f}, {foot.x + s * 0.08f, foot.y}, Color::Hex(0x7c4a1e));
  p.Circle({foot.x, foot.y - s * 0.8f}, s * 0.38f, Color::Hex(0x2f9e44));
  p.Circle({foot.x - s * 0.1f, foot.y - s * 0.9f}, s * 0.2f, Color::Hex(0x51cf66));
}

/// The finish arch over the road at `foot` (the middle of its base), `width` wide.
void FinishArch(Painter& p, Vec2 foot, float width) {
  float h = width * 0.55f, post = width * 0.07f;
  p.Box({foot.x - width / 2, foot.y - h}, {foot.x - width / 2 + post, foot.y}, kGold);
  p.Box({foot.x + width / 2 - post, foot.y - h}, {foot.x + width / 2, foot.y}, kGold);
  p.Box({foot.x - width / 2 - post * 0.3f, foot.y - h - post * 1.4f}, {foot.x + width / 2 + post * 0.3f, foot.y - h},
        kGoldDark, post * 0.3f);
  // The chequered line at its foot.
  for (int i = 0; i < 8; ++i)
    for (int row = 0; row < 2; ++row) {
      float x0 = foot.x - width / 2 + post + (width - 2 * post) * static_cast<float>(i) / 8;
      float y0 = foot.y - post * static_cast<float>(row + 1) * 0.7f;
      p.Box({x0, y0}, {x0 + (width - 2 * post) / 8, y0 + post * 0.7f},
            (i + row) % 2 ? Color::Hex(0x222222) : Color::white());
    }
}

/// A finger pressing down at `tip`, the hand below it, `s` tall.
void PressingHand(Painter& p, Vec2 tip, float s) {
  const Color skin = kCharacterSkin, edge = Color::Hex(0xc98b5f);
  p.Ring(tip, s * 0.16f, s * 0.025f, Color(1, 1, 1, 0.9f));
  p.Ring(tip, s * 0.27f, s * 0.018f, Color(1, 1, 1, 0.5f));
  auto hand = [&](float grow, Color c) {
    float g = grow * s;
    p.Line({tip.x, tip.y + s * 0.05f}, {tip.x, tip.y + s * 0.55f}, s * 0.16f + g, c);
    p.Box({tip.x - s * 0.1f - g / 2, tip.y + s * 0.42f - g / 2}, {tip.x + s * 0.34f + g / 2, tip.y + s + g / 2}, c,
          s * 0.12f);
    for (int i = 0; i < 3; ++i) {
      float x = tip.x + s * (0.13f + 0.1f * static_cast<float>(i));
      p.Line({x, tip.y + s * 0.48f}, {x, tip.y + s * 0.6f}, s * 0.1f + g, c);
    }
    p.Line({tip.x - s * 0.06f, tip.y + s * 0.62f}, {tip.x - s * 0.2f, tip.y + s * 0.5f}, s * 0.1f + g, c);
  };
  hand(0.05f, edge);
  hand(0, skin);
  p.Ellipse({tip.x, tip.y + s * 0.1f}, {s * 0.05f, s * 0.06f}, Lighter(skin, 0.5f));
}

/// A bar from Poor (dark red) to Bling (gold), `fill` 0 .. 1 of it lit.
void WealthBar(Painter& p, Vec2 min, Vec2 max, float fill) {
  const float r = (max.y - min.y) / 2;
  p.Box({min.x - 3, min.y - 3}, {max.x + 3, max.y + 3}, kInk, r + 3);
  const float lit = min.x + (max.x - min.x) * fill;
  p.FillShaded(
      min, {lit, max.y},
      [min, max, r, lit](Vec2 q) { return std::max(Painter::BoxDistance(q, min, max, r), q.x - lit); },
      [min, max](Vec2 q) {
        float t = (q.x - min.x) / (max.x - min.x);
        Color a = Color::Hex(0x8b1e2d), b = Color::Hex(0xf08c00), c = kGold;
        return t < 0.5f ? Color::Lerp(a, b, t * 2) : Color::Lerp(b, c, t * 2 - 1);
      });
  for (int i = 1; i < 7; ++i) {
    float x = min.x + (max.x - min.x) * static_cast<float>(i) / 7;
    p.Line({x, min.y + 2}, {x, max.y - 2}, 1.2f, Color(1, 1, 1, 0.35f));
  }
}

// Story ------------------------------------------------------------------------

/// Pixels per canvas unit for a picture drawn now (see Pictures.h): the scale
/// of a menu canvas in the window as it is (the portrait reference, or the
/// landscape one in a window wider than tall), so that the renderer shows it
/// pixel for pixel, but never above one half.
float PixelsPerCanvasUnit() {
  float scale = 0.5f;
  if (World::Exists())
    if (const auto* ui = World::Get().FindService<UiSystem>()) {
      const Vec2 screen = ui->screenSize();
      const Vec2 reference = screen.x > screen.y ? kLandscapeCanvas : Canvas::kReferenceResolution;
      if (screen.x > 0 && screen.y > 0) scale = std::min({scale, screen.x / reference.x, screen.y / reference.y});
    }
  return scale;
}

/// The sprite `name` drawn by `draw(painter, arg)` on `grid`, for showing
/// `shownWidth` canvas units wide.
std::shared_ptr<Sprite> Cached(const std::string& name, float shownWidth, Vec2 grid, void (*draw)(Painter&, int),
                               int arg) {
  const int w = std::clamp(static_cast<int>(shownWidth * PixelsPerCanvasUnit() + 0.5f), 16, 2048);
  const int h = std::max(16, static_cast<int>(static_cast<float>(w) * grid.y / grid.x + 0.5f));
  const std::string key = name + " " + std::to_string(w) + "x" + std::to_string(h);
  return AssetCache::Of().Get<Sprite>(key, [=] {
    Painter p(w, h, grid.x);
    draw(p, arg);
    return Sprite::Create(p.Picture(), name);
  });
}

/// "She had nothing but a dream.": the runner in rags by her shack at dusk,
/// dreaming of coins and a crown.
void DrawDreamSlide(Painter& p) {
  p.VerticalGradient(Color::Hex(0x3b2a7a), Color::Hex(0xff9f6e), 0, 220);
  for (Vec2 s : {Vec2{40, 30}, Vec2{120, 60}, Vec2{300, 25}, Vec2{360, 80}, Vec2{200, 18}, Vec2{80, 110}})
    p.Sparkle(s, 5, Color(1, 1, 0.85f, 0.9f));
  p.Circle({330, 150}, 26, Color::Hex(0xffe8a3));
  p.Ellipse({200, 330}, {320, 120}, Color::Hex(0x5a8f3c));
  p.Ellipse({60, 300}, {200, 90}, Color::Hex(0x4c7a33));
  // The shack: boards, a crooked roof and a patched door.
  p.Polygon({{40, 190}, {150, 196}, {150, 262}, {40, 262}}, Color::Hex(0x8d6e4a));
  for (int i = 0; i < 5; ++i) {
    float x = 52 + 22 * static_cast<float>(i);
    p.Line({x, 196}, {x, 260}, 1.5f, Color::Hex(0x6b4f36));
  }
  p.Polygon({{28, 196}, {92, 150}, {164, 200}}, Color::Hex(0x5c4630));
  p.Box({104, 222}, {132, 262}, Color::Hex(0x3d2a14), 3);
  p.Box({56, 212}, {80, 232}, Color::Hex(0xffd27a), 2);
  Runner(p, {215, 280}, 120, welthStatus::Poor);
  // The dream: a bubble rising from her head, coins and a crown inside.
  p.Circle({244, 140}, 5, Color::white());
  p.Circle({256, 122}, 8, Color::white());
  p.Fill(
      {250, 4}, {396, 132},
      [](Vec2 q) {
        float d = Painter::BoxDistance(q, {262, 34}, {382, 108}, 30);
        for (Vec2 c : {Vec2{290, 36}, Vec2{335, 30}, Vec2{372, 50}, Vec2{275, 100}, Vec2{340, 110}})
          d = std::min(d, std::hypot(q.x - c.x, q.y - c.y) - 20);
        return d;
      },
      Color::white());
  p.Polygon({{300, 76}, {344, 76}, {348, 46}, {333, 60}, {322, 40}, {311, 60}, {296, 46}}, kGold);
  p.Circle({322, 70}, 4, kBad);
  CoinStack(p, {286, 96}, 12, 3);
  CoinStack(p, {360, 96}, 12, 4);
  p.Sparkle({372, 48}, 7, kGold);
}

/// "One day she found a road paved with coins.": the road to the rising sun,
/// coins all along it, the runner at its start seen from behind.
void DrawCoinRoadSlide(Painter& p) {
  p.VerticalGradient(Color::Hex(0x74c0fc), Color::Hex(0xfff3bf), 0, 120);
  const float top = 118, bottom = 300, topHalf = 14, bottomHalf = 150, cx = 200;
  for (int i = 0; i < 12; ++i) {
    float a = kPi * (1.05f + 0.9f * static_cast<float>(i) / 11);
    p.Line({cx, top}, {cx + 300 * std::cos(a), top + 300 * std::sin(a)}, 8, Color(1, 1, 1, 0.25f));
  }
  p.Circle({cx, top}, 30, Color::Hex(0xffd43b));
  p.Box({0, top}, {400, 300}, kMeadow);
  Cloud(p, {70, 50}, 40);
  Cloud(p, {320, 70}, 32);
  for (float x : {30.0f, 80.0f, 330.0f, 375.0f}) Tree(p, {x, x < 200 ? 160.0f : 170.0f}, 42);
  Road(p, cx, top, bottom, topHalf, bottomHalf);
  for (int row = 9; row >= 0; --row)
    for (float across : {-0.55f, 0.0f, 0.55f}) {
      float along = static_cast<float>(row) / 10 + 0.12f;
      Vec2 c = OnRoad(cx, top, bottom, topHalf, bottomHalf, across, along);
      FlatCoin(p, c, 16 * (1 - along * 0.85f));
    }
  Runner(p, {cx, 296}, 104, welthStatus::Poor, {.back = true, .stride = 0.6f});
  p.Sparkle({120, 200}, 8, Color::white());
  p.Sparkle({290, 230}, 10, Color::white());
}

/// "Every coin made her richer; every rag, poorer.": two halves, a coin
/// lifting her into a suit, a sack of junk dropping her into rags.
void DrawRicherPoorerSlide(Painter& p) {
  p.Box({0, 0}, {200, 300}, Color::Hex(0xd3f9d8));
  p.Box({200, 0}, {400, 300}, Color::Hex(0xffe3e3));
  p.Line({200, 10}, {200, 290}, 3, Color(1, 1, 1, 0.9f));
  p.Ellipse({100, 282}, {80, 12}, Color::Hex(0xb2f2bb));
  p.Ellipse({300, 282}, {80, 12}, Color::Hex(0xffc9c9));
  // Richer: a coin, a rising arrow, the runner in a suit.
  Coin(p, {48, 70}, 30);
  p.Sparkle({82, 40}, 8, kGold);
  SignBadge(p, {74, 100}, 12, true);
  Arrow(p, {40, 250}, {40, 150}, 10, kGood);
  Runner(p, {128, 280}, 176, welthStatus::Rich, {.cheer = true});
  // Poorer: a sack of junk, a falling arrow, the runner in rags.
  JunkBag(p, {352, 74}, 60);
  SignBadge(p, {378, 104}, 12, false);
  Arrow(p, {356, 150}, {356, 250}, 10, kBad);
  Runner(p, {268, 280}, 150, welthStatus::Poor);
}

void DrawStorySlide(Painter& p, int slide) {
  switch (slide) {
    case 0:
      DrawDreamSlide(p);
      break;
    case 1:
      DrawCoinRoadSlide(p);
      break;
    default:
      DrawRicherPoorerSlide(p);
      break;
  }
}

/// The scenery of a chapter's stretch of the road: country, town, city.
void ChapterBackdrop(Painter& p, int place) {
  const Color skies[][2] = {{Color::Hex(0x74c0fc), Color::Hex(0xd0ebff)},
                            {Color::Hex(0xff922b), Color::Hex(0xffe8cc)},
                            {Color::Hex(0x3b2a7a), Color::Hex(0x9775fa)}};
  p.VerticalGradient(skies[place][0], skies[place][1], 0, 140);
  if (place == 0) {
    Cloud(p, {80, 40}, 36);
    Cloud(p, {310, 55}, 30);
    p.Ellipse({90, 150}, {150, 40}, Color::Hex(0x51cf66));
    p.Ellipse({320, 155}, {140, 36}, Color::Hex(0x40c057));
  } else if (place == 1) {
    p.Circle({320, 90}, 28, Color::Hex(0xfff3bf));
    for (int i = 0; i < 9; ++i) {
      float x = static_cast<float>(i) * 46 - 10, h = 30 + static_cast<float>((i * 37) % 5) * 9;
      Color wall = i % 2 ? Color::Hex(0xe8590c) : Color::Hex(0xd9480f);
      p.Box({x, 140 - h}, {x + 40, 141}, wall);
      p.Polygon({{x - 3, 140 - h}, {x + 20, 124 - h}, {x + 43, 140 - h}}, Color::Hex(0x862e9c));
      p.Box({x + 14, 120 - h * 0.2f}, {x + 26, 132 - h * 0.2f}, Color::Hex(0xfff3bf), 1);
    }
  } else {
    for (Vec2 s : {Vec2{30, 20}, Vec2{140, 40}, Vec2{260, 15}, Vec2{370, 35}}) p.Sparkle(s, 4, Color::white());
    for (int i = 0; i < 8; ++i) {
      float x = static_cast<float>(i) * 52 - 6, h = 60 + static_cast<float>((i * 53) % 7) * 10;
      p.Box({x, 141 - h}, {x + 44, 141}, Color::Hex(0x2b1a5e));
      for (float wy = 150 - h; wy < 132; wy += 14)
        for (float wx = x + 6; wx < x + 38; wx += 12) p.Box({wx, wy}, {wx + 6, wy + 7}, kGold, 1);
    }
  }
  p.Box({0, 140}, {400, 300}, place == 2 ? Color::Hex(0x495057) : kMeadow);
}

/// Chapter `index` of the road so far: the stretch (country, town, city) and
/// the moment within it (coins, a dodge, the finish, the giants, the podium);
/// the runner's clothes improve with the chapter.
void DrawChapter(Painter& p, int index) {
  const int place = index / 5, moment = index % 5;
  const auto status = static_cast<welthStatus>(std::min(6, (index * 7) / kStoryChapterCount));
  ChapterBackdrop(p, place);
  const float top = 140, bottom = 300, topHalf = 40, bottomHalf = 170, cx = 200;
  if (moment == 3) {
    // The battle: our giants march from the cannon at the enemy base.
    p.Polygon({{150, 140}, {250, 140}, {310, 300}, {90, 300}}, Color::Hex(0xc9a46a));
    EnemyBase(p, {200, 160}, 50);
    for (int i = 0; i < 3; ++i) Giant(p, {176 + 24 * static_cast<float>(i), 180}, 20, false);
    for (int i = 0; i < 4; ++i) Giant(p, {164 + 24 * static_cast<float>(i), 208}, 22, true, 0.6f);
    Gate(p, {200, 232}, {104, 26}, "x2");
    Giant(p, {176, 262}, 26, true, -0.6f);
    Giant(p, {226, 258}, 26, true, 0.6f);
    Cannon(p, {200, 300}, 36);
    Runner(p, {325, 296}, 120, status, {.cheer = true});
    return;
  }
  Road(p, cx, top, bottom, topHalf, bottomHalf);
  if (moment == 0) {
    for (int row = 0; row < 6; ++row) {
      Vec2 c = OnRoad(cx, top, bottom, topHalf, bottomHalf, row % 2 ? 0.4f : -0.4f, 0.15f + 0.14f * row);
      CoinStack(p, c, 16 * (1 - 0.14f * row * 0.8f), 2 + row % 2);
    }
    Runner(p, {150, 298}, 120, status, {.back = true, .stride = 0.7f});
  } else if (moment == 1) {
    // The dodge: out of the sack's lane, over to the coins.
    JunkBag(p, OnRoad(cx, top, bottom, topHalf, bottomHalf, -0.3f, 0.3f), 44);
    JunkBag(p, OnRoad(cx, top, bottom, topHalf, bottomHalf, -0.1f, 0.75f), 24);
    CoinStack(p, OnRoad(cx, top, bottom, topHalf, bottomHalf, 0.55f, 0.55f), 13, 3);
    Runner(p, {265, 298}, 124, status, {.back = true, .stride = -0.7f});
    Arrow(p, {150, 168}, {236, 150}, 8, Color(1, 1, 1, 0.95f));
  } else if (moment == 2) {
    FinishArch(p, OnRoad(cx, top, bottom, topHalf, bottomHalf, 0, 0.55f), 180);
    const Color confetti[] = {kGold, Color::Hex(0xff5fd0), Color::Hex(0x3b82f6), kGood};
    for (int i = 0; i < 24; ++i) {
      float x = 30 + static_cast<float>((i * 73) % 340), y = 20 + static_cast<float>((i * 41) % 150);
      p.Box({x, y}, {x + 7, y + 4}, confetti[i % 4], 1);
    }
    Runner(p, {200, 298}, 120, status, {.back = true, .stride = 0.4f});
  } else {
    // The podium: the level won, its stars above the winner.
    p.Box({120, 240}, {280, 300}, Color::Hex(0xffe7a3), 6);
    p.Box({120, 240}, {280, 252}, kGoldDark, 4);
    Runner(p, {200, 242}, 150, status, {.cheer = true});
    const int stars = std::min(2, place + 1);
    for (int i = 0; i < 2; ++i) p.Star({160 + 80 * static_cast<float>(i), 54}, 26, 11, i < stars ? kGold : kInk);
    CoinStack(p, {90, 290}, 20, 4);
    CoinStack(p, {310, 290}, 20, 5);
  }
}

// Help -------------------------------------------------------------------------

/// "Hold the mouse button or Space to walk; move the mouse or press Left/Right to steer.": the runner on the
/// road from behind, a finger held on the screen, its sideways path.
void DrawWalkTip(Painter& p) {
  ChapterBackdrop(p, 0);
  const float top = 140, bottom = 300, topHalf = 40, bottomHalf = 170, cx = 200;
  Road(p, cx, top, bottom, topHalf, bottomHalf);
  // The path the runner takes toward the finger, coins along it.
  std::vector<Vec2> path;
  for (int i = 0; i <= 12; ++i) {
    float t = static_cast<float>(i) / 12;
    path.push_back({165 + 80 * t * t, 240 - 90 * t});
  }
  for (size_t i = 0; i + 1 < path.size(); i += 2) p.Line(path[i], path[i + 1], 5, Color(1, 1, 1, 0.95f));
  for (int k : {12, 8, 5}) CoinStack(p, path[static_cast<size_t>(k)], 15 - static_cast<float>(k) * 0.6f, 2);
  Runner(p, {160, 298}, 110, welthStatus::Normal, {.back = true, .stride = 0.6f});
  // The finger, with arrows to either side.
  PressingHand(p, {300, 222}, 70);
  Arrow(p, {274, 214}, {238, 214}, 7, kInk);
  Arrow(p, {326, 214}, {362, 214}, 7, kInk);
}

/// "Coins make you richer ... Rags make you poorer": a coin and a sack, and
/// the wealth bar from the runner in rags to the runner in bling.
void DrawGetRichTip(Painter& p) {
  p.VerticalGradient(Color::Hex(0xd0bfff), Color::Hex(0xf3f0ff), 0, 300);
  WealthBar(p, {40, 250}, {360, 272}, 0.72f);
  Runner(p, {56, 236}, 100, welthStatus::Poor);
  Runner(p, {200, 236}, 110, welthStatus::Normal);
  Runner(p, {340, 236}, 124, welthStatus::Bling, {.cheer = true});
  Arrow(p, {86, 180}, {160, 180}, 6, kInk);
  Arrow(p, {236, 180}, {300, 180}, 6, kInk);
  JunkBag(p, {150, 50}, 54);
  SignBadge(p, {176, 74}, 11, false);
  Arrow(p, {116, 56}, {66, 100}, 6, kBad);
  Coin(p, {256, 50}, 28);
  SignBadge(p, {280, 72}, 11, true);
  Arrow(p, {290, 56}, {334, 96}, 6, kGood);
  p.Sparkle({360, 118}, 9, kGold);
}

/// "While you hold, your cannon fires giants. Gates multiply them; one at the
/// enemy base wins the level.": the battle lane from the cannon to the base.
void DrawGiantsTip(Painter& p) {
  p.VerticalGradient(Color::Hex(0x74c0fc), Color::Hex(0xd0ebff), 0, 60);
  p.Box({0, 60}, {400, 300}, kMeadow);
  p.Polygon({{130, 60}, {270, 60}, {370, 300}, {30, 300}}, Color::Hex(0xc9a46a));
  EnemyBase(p, {200, 92}, 64);
  for (int i = 0; i < 4; ++i) Giant(p, {150 + 33 * static_cast<float>(i), 126}, 30, false, 0.5f);
  // Behind the gate, three times as many of ours.
  for (int i = 0; i < 6; ++i)
    Giant(p, {112 + 35 * static_cast<float>(i), 172 + 6 * static_cast<float>(i % 2)}, 32, true, 0.6f);
  Gate(p, {200, 204}, {150, 40}, "x3");
  Giant(p, {136, 262}, 36, true, -0.6f);
  Giant(p, {262, 256}, 34, true, 0.6f);
  Cannon(p, {200, 300}, 52);
  p.Sparkle({270, 70}, 10, Color::white());
}

/// "A present of coins every four hours.": the gift, its coins and a clock.
void DrawDailyGiftTip(Painter& p) {
  p.Circle({100, 100}, 96, Color::Hex(0xffe8cc));
  p.Box({36, 86}, {164, 176}, Color::Hex(0xc92a2a), 8);
  p.Box({26, 64}, {174, 92}, Color::Hex(0xf03e3e), 6);
  p.Box({90, 64}, {110, 176}, kGold);
  p.Ellipse({78, 52}, {22, 14}, kGold);
  p.Ellipse({122, 52}, {22, 14}, kGold);
  p.Circle({100, 56}, 9, kGoldDark);
  Coin(p, {40, 48}, 16);
  Coin(p, {162, 40}, 14);
  Coin(p, {104, 188}, 11);
  // Four hours on a clock face.
  p.Circle({44, 162}, 30, Color::white());
  p.Ring({44, 162}, 30, 5, kInk);
  p.Line({44, 162}, {44, 142}, 5, kInk);
  p.Line({44, 162}, {58, 170}, 5, kInk);
  p.Box({126, 146}, {194, 184}, Color::white(), 19);
  p.Label({160, 165}, 24, "4h", 5, kInk);
}

/// "Five spins, one back every five minutes": the prize wheel and its pointer.
void DrawLuckySpinTip(Painter& p) {
  const Vec2 c{100, 108};
  const float r = 80;
  const Color sectors[] = {Color::Hex(0xe64980), kGold, Color::Hex(0x7048e8), Color::Hex(0x20c997)};
  p.Circle(c, r + 8, Color::Hex(0xf08c00));
  p.FillShaded(
      {c.x - r, c.y - r}, {c.x + r, c.y + r}, [c, r](Vec2 q) { return std::hypot(q.x - c.x, q.y - c.y) - r; },
      [c, &sectors](Vec2 q) {
        float a = std::atan2(q.y - c.y, q.x - c.x) + kPi;
        int i = static_cast<int>(a / (kPi / 4)) % 8;
        return sectors[i % 4];
      });
  for (int i = 0; i < 8; ++i) {
    float a = kPi / 4 * (static_cast<float>(i) + 0.5f);
    Coin(p, {c.x + std::cos(a) * r * 0.62f, c.y + std::sin(a) * r * 0.62f}, 9);
  }
  for (int i = 0; i < 16; ++i) {
    float a = kPi / 8 * static_cast<float>(i);
    p.Circle({c.x + std::cos(a) * (r + 4), c.y + std::sin(a) * (r + 4)}, 2.5f, Color::white());
  }
  p.Circle(c, 18, Color::white());
  p.Circle(c, 11, kBad);
  p.Polygon({{c.x - 16, 6}, {c.x + 16, 6}, {c.x, 40}}, kBad);
  p.Sparkle({180, 30}, 12, kGold);
}

/// A shiny ball of `color`.
void Ball(Painter& p, Vec2 c, float r, Color color) {
  p.Circle(c, r, Darker(color, 0.2f));
  p.Circle({c.x - r * 0.08f, c.y - r * 0.08f}, r * 0.88f, color);
  p.Ellipse({c.x - r * 0.35f, c.y - r * 0.4f}, {r * 0.28f, r * 0.18f}, Color(1, 1, 1, 0.75f));
}

/// "Balls to buy with your coins, each with its own weight and bounce.":
/// three balls on a shelf with their price tags, one bouncing.
void DrawBallShopTip(Painter& p) {
  p.Box({8, 128}, {192, 142}, Color::Hex(0x8b5a2b), 4);
  p.Box({8, 142}, {192, 150}, Color::Hex(0x5c3a1a), 3);
  Ball(p, {40, 108}, 20, Color::Hex(0xe03131));
  Ball(p, {160, 100}, 28, Color::Hex(0x1c7ed6));
  Ball(p, {100, 38}, 24, Color::Hex(0x2fbf4a));
  // The bounce: its last arcs, dotted.
  for (int i = 0; i < 7; ++i) {
    float t = static_cast<float>(i) / 6;
    p.Circle({100 + 24 * t, 70 + 50 * t * t}, 2.5f, Color(1, 1, 1, 0.85f));
  }
  p.Ellipse({100, 126}, {18, 4}, Color(0, 0, 0, 0.25f));
  for (float x : {40.0f, 100.0f, 160.0f}) {
    p.Box({x - 26, 160}, {x + 26, 186}, Color::white(), 8);
    Coin(p, {x - 12, 173}, 8);
    p.Label({x + 8, 173}, 12, x < 60 ? "5" : (x < 120 ? "10" : "20"), 3, kInk);
  }
}

/// "Watch videos: each pays more than the last.": a video's play button and
/// ever taller piles of coins.
void DrawFreeCoinsTip(Painter& p) {
  p.Box({20, 20}, {180, 110}, Color::Hex(0x212529), 12);
  p.Box({28, 28}, {172, 102}, Color::Hex(0x495057), 8);
  p.Polygon({{88, 44}, {88, 86}, {122, 65}}, Color::white());
  for (int i = 0; i < 3; ++i) CoinStack(p, {40 + 54 * static_cast<float>(i), 188}, 20, 2 + 3 * i);
  Arrow(p, {114, 166}, {184, 118}, 9, kGood);
  p.Sparkle({176, 40}, 10, kGold);
}

void DrawHelpTip(Painter& p, int tip) {
  switch (static_cast<HelpTip>(tip)) {
    case HelpTip::Walk:
      return DrawWalkTip(p);
    case HelpTip::GetRich:
      return DrawGetRichTip(p);
    case HelpTip::Giants:
      return DrawGiantsTip(p);
    case HelpTip::DailyGift:
      return DrawDailyGiftTip(p);
    case HelpTip::LuckySpin:
      return DrawLuckySpinTip(p);
    case HelpTip::BallShop:
      return DrawBallShopTip(p);
    case HelpTip::FreeCoins:
      return DrawFreeCoinsTip(p);
  }
}

// House ads --------------------------------------------------------------------

/// The dark band under each house ad's art, where the panel puts the game's
/// name and its install button.
void HouseAdBand(Painter& p, Color top, Color bottom) {
  p.FillShaded(
      {0, 318}, {430, 500}, [](Vec2 q) { return 330 - q.y; },
      [top, bottom](Vec2 q) { return Color::Lerp(top, bottom, std::clamp((q.y - 330) / 170, 0.0f, 1.0f)); });
  p.Line({0, 330}, {430, 330}, 4, Color(1, 1, 1, 0.35f));
}

/// "Rocket Hop": a rocket hopping from planet to planet.
void DrawRocketHop(Painter& p) {
  p.VerticalGradient(Color::Hex(0x0b0a2e), Color::Hex(0x3b2a7a), 0, 330);
  for (int i = 0; i < 40; ++i) {
    float x = static_cast<float>((i * 97) % 430), y = static_cast<float>((i * 53) % 320);
    p.Circle({x, y}, i % 5 == 0 ? 2.2f : 1.2f, Color(1, 1, 1, 0.8f));
  }
  p.Circle({340, 250}, 70, Color::Hex(0xf76707));
  p.Ellipse({340, 250}, {110, 16}, Color(1, 0.85f, 0.6f, 0.6f));
  p.Circle({340, 250}, 62, Color::Hex(0xff922b));
  p.Circle({320, 230}, 12, Color::Hex(0xf76707));
  p.Circle({70, 290}, 46, Color::Hex(0x20c997));
  p.Circle({58, 276}, 9, Color::Hex(0x12b886));
  p.Circle({380, 70}, 22, Color::Hex(0x9775fa));
  // The hop: a dotted arc from the green planet to the rocket.
  for (int i = 0; i < 9; ++i) {
    float t = static_cast<float>(i) / 9;
    p.Circle({90 + 120 * t, 238 - 150 * t + 60 * t * t}, 3, Color(1, 1, 1, 0.7f));
  }
  // The rocket, leaning into its flight.
  const Vec2 c{230, 130};
  auto at = [c](float x, float y) {
    const float a = 0.6f;  // radians of lean
    return Vec2{c.x + x * std::cos(a) - y * std::sin(a), c.y + x * std::sin(a) + y * std::cos(a)};
  };
  p.Polygon({at(-14, 40), at(14, 40), at(6, 90), at(0, 70), at(-6, 90)}, Color::Hex(0xffd43b));
  p.Polygon({at(-8, 40), at(8, 40), at(0, 70)}, Color::Hex(0xff6b6b));
  p.Polygon({at(-22, 10), at(-40, 50), at(-18, 44)}, kBad);
  p.Polygon({at(22, 10), at(40, 50), at(18, 44)}, kBad);
  p.Polygon({at(0, -60), at(22, -24), at(22, 40), at(-22, 40), at(-22, -24)}, Color::Hex(0xf1f3f5));
  p.Polygon({at(0, -60), at(16, -34), at(-16, -34)}, kBad);
  p.Circle(at(0, -6), 12, Color::Hex(0x1c7ed6));
  p.Circle(at(-3, -9), 5, Color(1, 1, 1, 0.7f));
  HouseAdBand(p, Color::Hex(0x2b1a5e), Color::Hex(0x120b33));
}

/// "Jelly Stack": a wobbling tower of jelly blocks with faces.
void DrawJellyStack(Painter& p) {
  p.VerticalGradient(Color::Hex(0xffdeeb), Color::Hex(0xfcc2d7), 0, 330);
  for (int i = 0; i < 6; ++i) Cloud(p, {static_cast<float>(40 + (i * 83) % 380), 40.0f + (i % 3) * 30}, 34);
  p.Box({40, 300}, {390, 340}, Color::Hex(0xf783ac), 12);
  const Color jelly[] = {Color::Hex(0x51cf66), Color::Hex(0x339af0), Color::Hex(0xfcc419), Color::Hex(0xff6b6b),
                         Color::Hex(0xcc5de8)};
  for (int i = 0; i < 5; ++i) {
    float w = 150 - 18 * static_cast<float>(i), h = 48;
    float x = 215 + 14 * std::sin(static_cast<float>(i) * 1.7f), y = 300 - h * static_cast<float>(i + 1);
    Color c = jelly[i];
    p.Box({x - w / 2, y}, {x + w / 2, y + h - 2}, Darker(c, 0.15f), 14);
    p.Box({x - w / 2 + 3, y + 2}, {x + w / 2 - 3, y + h - 8}, c, 12);
    p.Ellipse({x - w / 2 + 24, y + 12}, {12, 5}, Color(1, 1, 1, 0.6f));
    p.Circle({x - 12, y + 24}, 5, Color::Hex(0x212529));
    p.Circle({x + 12, y + 24}, 5, Color::Hex(0x212529));
    p.Circle({x - 10, y + 22}, 1.8f, Color::white());
    p.Circle({x + 14, y + 22}, 1.8f, Color::white());
    p.Polyline({{x - 6, y + 33}, {x, y + 36}, {x + 6, y + 33}}, 2.5f, Color::Hex(0x212529));
  }
  // The next block, dropping in.
  p.Box({180, 22}, {270, 60}, Color::Hex(0xff922b), 12);
  p.Circle({214, 40}, 4, Color::Hex(0x212529));
  p.Circle({236, 40}, 4, Color::Hex(0x212529));
  for (float x : {196.0f, 225.0f, 254.0f}) p.Line({x, 2}, {x, 14}, 4, Color(1, 1, 1, 0.9f));
  p.Polyline({{216, 50}, {225, 53}, {234, 50}}, 2.5f, Color::Hex(0x212529));
  p.Sparkle({80, 200}, 14, Color::white());
  p.Sparkle({360, 170}, 10, Color::white());
  HouseAdBand(p, Color::Hex(0xa61e4d), Color::Hex(0x5c0f2c));
}

/// "Reef Dash": a striped fish darting through the reef.
void DrawReefDash(Painter& p) {
  p.VerticalGradient(Color::Hex(0x66d9e8), Color::Hex(0x0b7285), 0, 330);
  for (int i = 0; i < 5; ++i) {
    float x = static_cast<float>(i) * 100 - 20;
    p.Polygon({{x, 0}, {x + 40, 0}, {x + 90, 330}, {x + 60, 330}}, Color(1, 1, 1, 0.08f));
  }
  p.Ellipse({215, 330}, {260, 50}, Color::Hex(0xe9c46a));
  for (int i = 0; i < 4; ++i) {
    float x = 30 + static_cast<float>(i) * 120;
    std::vector<Vec2> weed;
    for (int k = 0; k <= 8; ++k)
      weed.push_back({x + 8 * std::sin(static_cast<float>(k)), 320 - 18 * static_cast<float>(k)});
    p.Polyline(weed, 9, Color::Hex(0x2f9e44));
  }
  p.Circle({360, 300}, 28, Color::Hex(0xf06595));
  p.Circle({385, 286}, 18, Color::Hex(0xf783ac));
  p.Circle({60, 306}, 22, Color::Hex(0xcc5de8));
  for (int i = 0; i < 10; ++i) {
    float x = 300 + 12 * std::sin(static_cast<float>(i) * 2.1f), y = 230 - static_cast<float>(i) * 22;
    p.Ring({x, y}, 4 + static_cast<float>(i % 3) * 2, 1.8f, Color(1, 1, 1, 0.7f));
  }
  // The fish: orange with white stripes, darting left.
  const Vec2 c{190, 170};
  p.Polygon({{c.x + 70, c.y}, {c.x + 118, c.y - 38}, {c.x + 108, c.y}, {c.x + 118, c.y + 38}}, Color::Hex(0xf76707));
  p.Ellipse(c, {82, 52}, Color::Hex(0xfd7e14));
  p.Fill(
      {c.x - 82, c.y - 52}, {c.x + 82, c.y + 52},
      [c](Vec2 q) {
        float body = (std::hypot((q.x - c.x) / 82, (q.y - c.y) / 52) - 1) * 52;
        float stripes = std::min(std::abs(q.x - (c.x - 30)) - 9, std::abs(q.x - (c.x + 28)) - 8);
        return std::max(body, stripes);
      },
      Color::white());
  p.Polygon({{c.x - 10, c.y - 48}, {c.x + 30, c.y - 74}, {c.x + 40, c.y - 44}}, Color::Hex(0xf76707));
  p.Circle({c.x - 54, c.y - 12}, 11, Color::white());
  p.Circle({c.x - 56, c.y - 12}, 6, Color::Hex(0x212529));
  p.Polyline({{c.x - 76, c.y + 14}, {c.x - 68, c.y + 18}}, 3, Color::Hex(0x862e0e));
  for (float dy : {-30.0f, 0.0f, 30.0f}) p.Line({c.x + 130, c.y + dy}, {c.x + 170, c.y + dy}, 4, Color(1, 1, 1, 0.5f));
  HouseAdBand(p, Color::Hex(0x0b7285), Color::Hex(0x06343d));
}

void DrawHubRunner(Painter& p, int) {
  p.Ellipse({60, 206}, {56, 12}, Color(0, 0, 0, 0.25f));
  for (int i = 0; i < 5; ++i)
    CoinStack(p, {20 + 20 * static_cast<float>(i), 206 - 2 * static_cast<float>(i % 2)}, 14, 3 + i % 3);
  CoinStack(p, {60, 200}, 18, 4);
  Runner(p, {60, 192}, 150, welthStatus::Bling, {.cheer = true});
  p.Sparkle({14, 44}, 9, kGold);
  p.Sparkle({108, 30}, 7, Color::white());
  p.Sparkle({104, 120}, 6, kGold);
}

}  // namespace

std::shared_ptr<Sprite> StorySlidePicture(int slide, float shownWidth) {
  slide = std::clamp(slide, 0, kStorySlideCount - 1);
  return Cached("story slide " + std::to_string(slide), shownWidth, kWideGrid, DrawStorySlide, slide);
}

std::shared_ptr<Sprite> StoryPicture(int index, float shownWidth) {
  index = ((index % kStoryChapterCount) + kStoryChapterCount) % kStoryChapterCount;
  return Cached("story chapter " + std::to_string(index), shownWidth, kWideGrid, DrawChapter, index);
}

std::shared_ptr<Sprite> HelpTipPicture(HelpTip tip, float shownWidth) {
  const int i = static_cast<int>(tip);
  const bool wide = tip == HelpTip::Walk || tip == HelpTip::GetRich || tip == HelpTip::Giants;
  return Cached("help tip " + std::to_string(i), shownWidth, wide ? kWideGrid : kSquareGrid, DrawHelpTip, i);
}

std::shared_ptr<Sprite> HubRunnerPicture(float shownWidth) {
  return Cached("hub runner", shownWidth, {kHubRunnerAspect.x * 20, kHubRunnerAspect.y * 20}, DrawHubRunner, 0);
}

std::shared_ptr<Texture> DrawIcon(int size) {
  // 100 design units across, whatever the size.
  Painter p(size, size, 100);
  p.FillShaded(
      {0, 0}, {100, 100},
      [](Vec2 q) {
        return Painter::BoxDistance(q, {2, 2}, {98, 98}, 20);
      },
      [](Vec2 q) { return Color::Lerp(Color::Hex(0x7048e8), Color::Hex(0x2b1a5e), q.y / 100); });
  // The road, rising to the coin.
  p.Polygon({{38, 56}, {62, 56}, {92, 98}, {8, 98}}, kRail);
  p.Polygon({{41, 56}, {59, 56}, {84, 98}, {16, 98}}, kTrack);
  for (int i = 0; i < 3; ++i) {
    float y = 66 + 11 * static_cast<float>(i), w = 2.2f + 1.6f * static_cast<float>(i);
    p.Box({50 - w / 2, y}, {50 + w / 2, y + 5 + 1.5f * static_cast<float>(i)}, Color::Hex(0xd9d3ea), 1);
  }
  // The coin at the road's end, and its shine.
  p.Circle({50, 38}, 27, kGoldDark);
  p.Circle({50, 38}, 21.5f, kGold);
  p.Fill(
      {28, 16}, {72, 60},
      [](Vec2 q) {
        float band = std::abs((q.x - 50) - (q.y - 38)) * 0.7071f - 3.5f;
        return std::max(band, std::hypot(q.x - 50, q.y - 38) - 21.5f);
      },
      kGoldLight);
  p.Star({50, 38}, 11, 4.8f, kGoldDark);
  p.Sparkle({82, 18}, 8, Color::white());
  p.Sparkle({18, 30}, 5, Color::white());
  return p.Picture();
}

std::shared_ptr<Texture> DrawHouseAd(int index) {
  // 430 x 500 design units across the panel's 860 x 1000 pixels.
  Painter p(kHouseAdWidth, kHouseAdHeight, 430);
  switch (((index % kHouseAdCount) + kHouseAdCount) % kHouseAdCount) {
    case 0:
      DrawRocketHop(p);
      break;
    case 1:
      DrawJellyStack(p);
      break;
    default:
      DrawReefDash(p);
      break;
  }
  return p.Picture();
}

const char* HouseAdGameName(int index) {
  static const char* const names[kHouseAdCount] = {"Rocket Hop", "Jelly Stack", "Reef Dash"};
  return names[((index % kHouseAdCount) + kHouseAdCount) % kHouseAdCount];
}

}  // namespace content
