// LevelThemes: the six themes and their scenery, built from the engine's
// primitives. The scenery stands well clear of the track (|x| > 8 m) and of
// the battle stretch beside it, so it never hides a pick-up or a giant.
#include "content/LevelThemes.h"

#include <array>

#include "content/ContentKit.h"
#include "platform/media/MeshRenderer.h"

namespace content {

using namespace platform;

namespace {

// The order is part of each level's definition. PlanLevel picks a theme by index / levelsPerTheme
// modulo the table's size, and DefinitionHash writes that number into its text, so inserting or
// moving a row changes both the looks and the hashes of levels. The fields are positional: ground,
// track, lane, rail, sky, light. A light channel may exceed 1, as at dusk.
const std::array<LevelTheme, 6> kThemes = {{
    {"Meadow", Color::Hex(0x6ccf5f), Color::Hex(0xeeeaf6), Color::Hex(0xe4f0ff), Color::Hex(0xff6fb5),
     Color::Hex(0x7fd3ff), Color(1, 1, 1), Scenery::Trees},
    {"Downtown", Color::Hex(0x9aa5b1), Color::Hex(0xc3c8cf), Color::Hex(0xb5bcc6), Color::Hex(0xfcc419),
     Color::Hex(0xa5c8e8), Color(0.95f, 0.97f, 1.0f), Scenery::Towers},
    {"Sunny Beach", Color::Hex(0xf4d58d), Color::Hex(0xfff4e6), Color::Hex(0xfff0d0), Color::Hex(0x12b886),
     Color::Hex(0x4fd2ea), Color(1.0f, 1.0f, 0.96f), Scenery::Seaside},
    {"Snowfield", Color::Hex(0xf4f7fb), Color::Hex(0xd0dcf5), Color::Hex(0xc3d3f5), Color::Hex(0x5c7cfa),
     Color::Hex(0xbcd0ea), Color(0.9f, 0.95f, 1.05f), Scenery::Pines},
    {"Desert Dusk", Color::Hex(0xe8a85c), Color::Hex(0xffe3c2), Color::Hex(0xffd8a8), Color::Hex(0xd9480f),
     Color::Hex(0xff9f5a), Color(1.05f, 0.9f, 0.78f), Scenery::Cacti},
    {"Neon Night", Color::Hex(0x3a3d5c), Color::Hex(0x55587a), Color::Hex(0x4b4e70), Color::Hex(0xf783ac),
     Color::Hex(0x14163a), Color(0.78f, 0.8f, 1.0f), Scenery::NeonCity},
}};

// Needed because a light channel above 1 can push a bright colour out of range: white under
// Snowfield's blue of 1.05 comes back as 1. Alpha passes through unclamped.
Color Clamp01(Color c) {
  auto f = [](float v) { return v < 0 ? 0.0f : v > 1 ? 1.0f : v; };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

// Holds references only, so the theme and parent must outlive it; BuildThemeScenery keeps one on
// its stack for a single call. Put tints through Lit, so callers pass plain colours; one already
// lit would be tinted twice.
struct Painter {
  const LevelTheme& theme;
  Transform& parent;
  GameObject& Put(const char* name, PrimitiveType type, Vec3 at, Vec3 size, Color c) const {
    return Shape(name, type, &parent, at, size, Lit(theme, c));
  }
};

// Offsets and dimensions all scale with size, so a bigger tree grows up from at.y instead of
// sinking into the field.
void Tree(const Painter& p, Vec3 at, float size, Color leaves) {
  p.Put("Trunk", PrimitiveType::Cylinder, {at.x, at.y + 0.6f * size, at.z}, {0.3f * size, 0.6f * size, 0.3f * size},
        Color::Hex(0x8b5a2b));
  p.Put("Leaves", PrimitiveType::Sphere, {at.x, at.y + 1.7f * size, at.z}, {1.6f * size, 1.5f * size, 1.6f * size},
        leaves);
}

// Ignores at.y: the centre is put at half the height, so the base rests at y 0 and not on the
// fields' level as with the trees and cacti.
void Tower(const Painter& p, Vec3 at, Vec3 size, Color body, Color windows) {
  GameObject& o = p.Put("Building", PrimitiveType::Box, {at.x, size.y / 2, at.z}, size, body);
  // Rows of windows on the side that faces the track.
  const float face = at.x < 0 ? size.x / 2 + 0.01f : -size.x / 2 - 0.01f;
  // The windows are children of the building and inherit its scale, so metres are divided by its
  // size and heights are measured from its centre. For a height of 6, rows come at y 1.5 and 3.7,
  // the first at local (1.5 - 3) / 6 = -0.25; 5.9 is past the 5.5 limit. The depth of 0.8 is left
  // as a fraction of the wall.
  for (float y = 1.5f; y < size.y - 0.5f; y += 2.2f)
    Shape("Windows", PrimitiveType::Box, &o.transform(), {face / size.x, (y - size.y / 2) / size.y, 0},
          {0.02f / size.x, 0.8f / size.y, 0.8f}, Lit(p.theme, windows));
}

void Pine(const Painter& p, Vec3 at, float size) {
  p.Put("Trunk", PrimitiveType::Cylinder, {at.x, at.y + 0.4f * size, at.z}, {0.25f * size, 0.4f * size, 0.25f * size},
        Color::Hex(0x6b4226));
  // Three tiers of dark needles under snow, narrower going up.
  for (int i = 0; i < 3; ++i) {
    // For size 1 the widths are 1.8, 1.3 and 0.8 at heights 1.0, 1.8 and 2.6. A fourth tier would
    // shrink to 0.3, so adding more means changing the step too.
    const float w = (1.8f - 0.5f * i) * size, y = at.y + (1.0f + 0.8f * i) * size;
    p.Put("Needles", PrimitiveType::Sphere, {at.x, y, at.z}, {w, 0.9f * size, w}, Color::Hex(0x1e5631));
    p.Put("Snow", PrimitiveType::Sphere, {at.x, y + 0.3f * size, at.z}, {w * 0.7f, 0.35f * size, w * 0.7f},
          Color::white());
  }
}

void Snowman(const Painter& p, Vec3 at) {
  p.Put("Snow Base", PrimitiveType::Sphere, {at.x, at.y + 0.6f, at.z}, {1.2f, 1.2f, 1.2f}, Color::white());
  p.Put("Snow Body", PrimitiveType::Sphere, {at.x, at.y + 1.5f, at.z}, {0.85f, 0.85f, 0.85f}, Color::white());
  p.Put("Snow Head", PrimitiveType::Sphere, {at.x, at.y + 2.2f, at.z}, {0.6f, 0.6f, 0.6f}, Color::white());
  // The nose points towards x 0, so it faces the track from either side.
  p.Put("Carrot", PrimitiveType::Box, {at.x + (at.x < 0 ? 0.35f : -0.35f), at.y + 2.2f, at.z}, {0.3f, 0.1f, 0.1f},
        Color::Hex(0xfd7e14));
}

void Cactus(const Painter& p, Vec3 at, float size) {
  const Color green = Color::Hex(0x2b8a3e);
  p.Put("Cactus", PrimitiveType::Capsule, {at.x, at.y + 1.2f * size, at.z}, {0.6f * size, 1.2f * size, 0.6f * size},
        green);
  p.Put("Arm", PrimitiveType::Capsule, {at.x + 0.55f * size, at.y + 1.5f * size, at.z},
        {0.35f * size, 0.5f * size, 0.35f * size}, green);
  p.Put("Arm", PrimitiveType::Capsule, {at.x - 0.5f * size, at.y + 1.1f * size, at.z},
        {0.35f * size, 0.4f * size, 0.35f * size}, green);
}

void Lamp(const Painter& p, Vec3 at, Color glow) {
  p.Put("Lamp Post", PrimitiveType::Cylinder, {at.x, at.y + 1.5f, at.z}, {0.15f, 1.5f, 0.15f}, Color::Hex(0x343a40));
  // The glow is not lit: it is the light.
  Shape("Lamp", PrimitiveType::Sphere, &p.parent, {at.x, at.y + 3.1f, at.z}, {0.5f, 0.5f, 0.5f}, glow);
}

}  // namespace

// The span views a static table, so it and the names in it stay valid for the whole run. The table
// must not be empty: PlanLevel divides by its size.
std::span<const LevelTheme> LevelThemes() { return kThemes; }

// Multiplies channel by channel and keeps alpha: white under Neon Night becomes (0.78, 0.8, 1.0).
Color Lit(const LevelTheme& theme, Color c) {
  return Clamp01({c.r * theme.light.r, c.g * theme.light.g, c.b * theme.light.b, c.a});
}

// Lays rows at a fixed step while z is below reach. The second piece of a row is set a few metres
// further on, so it may stand slightly past reach; a very small reach leaves the ground without
// rows.
void BuildThemeScenery(Transform& parent, const LevelTheme& theme, float reach) {
  const Painter p{theme, parent};
  const float y = -0.45f;  // the fields' level, below the track's slabs
  GameObject& field =
      p.Put("Field", PrimitiveType::Plane, {0, y, reach / 2 - 20}, {10, 1, reach / 10 + 4}, theme.ground);
  field.Get<MeshRenderer>()->ground = true;
  // Counts the rows and drives their variation, so the same theme and reach give the same scenery
  // on every build.
  int i = 0;
  switch (theme.scenery) {
    case Scenery::Trees:
      for (float z = 4; z < reach; z += 9) {
        Tree(p, {-8.5f, y, z}, 1.2f, Color::Hex(0x2f9e44));
        Tree(p, {8.5f + static_cast<float>(static_cast<int>(z) % 3), y, z + 4}, 1.0f, Color::Hex(0x40c057));
      }
      break;
    case Scenery::Towers: {
      const Color towers[] = {Color::Hex(0x6c7a89), Color::Hex(0xf59f00), Color::Hex(0x748ffc), Color::Hex(0xe64980)};
      for (float z = 6; z < reach; z += 12, ++i) {
        // Heights run 6, 9, 12 on the left and 8, 12 on the right. The right side's colour is two
        // places ahead, so the two towers of a row never match.
        Tower(p, {-11, 0, z}, {5, 6.0f + static_cast<float>(i % 3) * 3, 6}, towers[i % 4], Color::Hex(0xbfe3ff));
        Tower(p, {12, 0, z + 6}, {5, 8.0f + static_cast<float>(i % 2) * 4, 6}, towers[(i + 2) % 4],
              Color::Hex(0xbfe3ff));
      }
      break;
    }
    case Scenery::Seaside:
      p.Put("Sea", PrimitiveType::Plane, {-40, y - 0.05f, reach / 2}, {6, 1, reach / 10 + 4}, Color::Hex(0x1c9fd6));
      for (float z = 8; z < reach; z += 14) {
        Tree(p, {-9, y, z}, 1.3f, Color::Hex(0x37b24d));
        // The row counter advances here and not in the loop header; the first umbrella, at i = 0,
        // takes the second colour.
        p.Put("Umbrella", PrimitiveType::Cylinder, {9, 1.6f, z + 5}, {2.4f, 0.1f, 2.4f},
              (i++ % 2) ? Color::Hex(0xff6b6b) : Color::Hex(0xfcc419));
        p.Put("Pole", PrimitiveType::Cylinder, {9, 0.4f, z + 5}, {0.1f, 1.0f, 0.1f}, Color::white());
      }
      break;
    case Scenery::Pines:
      for (float z = 3; z < reach; z += 8, ++i) {
        Pine(p, {-9.0f - static_cast<float>(i % 2) * 2, y, z}, 1.2f);
        Pine(p, {9.5f + static_cast<float>(i % 3), y, z + 3}, 1.0f + 0.2f * static_cast<float>(i % 2));
        // Rows 1, 4, 7 and so on get a snowman; the first is at z 11 + 4 = 15, behind the
        // left-hand pines.
        if (i % 3 == 1) Snowman(p, {-12, y, z + 4});
      }
      break;
    case Scenery::Cacti:
      for (float z = 5; z < reach; z += 10, ++i) {
        Cactus(p, {-9.0f - static_cast<float>(i % 2) * 1.5f, y, z}, 1.1f);
        Cactus(p, {10.0f + static_cast<float>(i % 2), y, z + 5}, 0.9f);
        // Every other row, starting with the first. The box spans y -0.5 to 5.5, so its foot is
        // just under the field and no gap shows.
        if (i % 2 == 0) p.Put("Mesa", PrimitiveType::Box, {-17, 2.5f, z + 3}, {6, 6, 7}, Color::Hex(0xb3541e));
      }
      break;
    case Scenery::NeonCity: {
      const Color glow[] = {Color::Hex(0xf783ac), Color::Hex(0x66d9e8), Color::Hex(0xffe066), Color::Hex(0xb197fc)};
      for (float z = 6; z < reach; z += 12, ++i) {
        // Left windows, right windows and lamp take three neighbouring entries of glow, so no
        // colour repeats within a row. The windows are still tinted by the theme's light, while
        // the lamp's glow is not.
        Tower(p, {-11, 0, z}, {5, 7.0f + static_cast<float>(i % 3) * 3, 6}, Color::Hex(0x25274d), glow[i % 4]);
        Tower(p, {12, 0, z + 6}, {5, 9.0f + static_cast<float>(i % 2) * 4, 6}, Color::Hex(0x2e3060), glow[(i + 1) % 4]);
        Lamp(p, {-5.2f, y, z + 3}, glow[(i + 2) % 4]);
      }
      break;
    }
  }
}

}  // namespace content
