// Mesh: generation of the primitive shapes.
#include "platform/media/Mesh.h"

#include <cmath>

namespace platform {
namespace {

/// How a round shape is cut: segments around the y axis, rings from pole to pole (even, for the capsule's halves).
struct Cut {
  int segments, rings;
};
constexpr Cut kFull{16, 8};
constexpr Cut kMedium{12, 6};
constexpr Cut kCoarse{8, 4};

void AddTriangle(Mesh& m, Vec3 a, Vec3 b, Vec3 c) {
  auto base = static_cast<uint32_t>(m.positions.size());
  m.positions.insert(m.positions.end(), {a, b, c});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

/// Adds a, b, c as a triangle or with reversed winding so it faces away from `inside`.
void AddOutward(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 inside) {
  Vec3 n = Vec3::Cross(b - a, c - a);
  if (n.SqrLength() < 1e-12f) return;  // degenerate at a pole
  if (Vec3::Dot(n, (a + b + c) / 3 - inside) < 0) std::swap(b, c);
  AddTriangle(m, a, b, c);
}

void AddQuadOutward(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 inside) {
  AddOutward(m, a, b, c, inside);
  AddOutward(m, a, c, d, inside);
}

Mesh Box() {
  Mesh m;
  const float h = 0.5f;
  Vec3 o{};
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      Vec3 v[4];
      for (int k = 0; k < 4; ++k) {
        float u = (k == 1 || k == 2) ? h : -h;
        float w = (k >= 2) ? h : -h;
        float p[3];
        p[axis] = sign * h;
        p[(axis + 1) % 3] = u;
        p[(axis + 2) % 3] = w;
        v[k] = {p[0], p[1], p[2]};
      }
      AddQuadOutward(m, v[0], v[1], v[2], v[3], o);
    }
  return m;
}

/// A surface of revolution about y: profile points (radius, y) from bottom to top.
Mesh Revolve(const std::vector<Vec2>& profile, bool capEnds, int segments) {
  Mesh m;
  auto at = [&](size_t i, int s) {
    float a = 2 * kPi * static_cast<float>(s) / segments;
    return Vec3{profile[i].x * std::cos(a), profile[i].y, profile[i].x * std::sin(a)};
  };
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    Vec3 inside{0, (profile[i].y + profile[i + 1].y) / 2, 0};
    for (int s = 0; s < segments; ++s)
      AddQuadOutward(m, at(i, s), at(i, s + 1), at(i + 1, s + 1), at(i + 1, s), inside);
  }
  if (capEnds) {
    // Each end is a flat polygon, fanned from its first corner: two triangles fewer than a fan from the centre,
    // the same face.
    const size_t last = profile.size() - 1;
    const Vec3 up{0, 1, 0};
    for (int s = 1; s + 1 < segments; ++s) {
      AddOutward(m, at(0, 0), at(0, s), at(0, s + 1), at(0, 0) + up);
      AddOutward(m, at(last, 0), at(last, s), at(last, s + 1), at(last, 0) - up);
    }
  }
  return m;
}

Mesh Sphere(Cut cut) {
  std::vector<Vec2> profile;
  for (int r = 0; r <= cut.rings; ++r) {
    float a = -kPi / 2 + kPi * static_cast<float>(r) / cut.rings;
    profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
  }
  return Revolve(profile, false, cut.segments);
}

Mesh Cylinder(Cut cut) { return Revolve({{0.5f, -1}, {0.5f, 1}}, true, cut.segments); }

Mesh Capsule(Cut cut) {
  std::vector<Vec2> profile;
  const int half = cut.rings / 2;
  for (int r = 0; r <= half; ++r) {  // bottom hemisphere
    float a = -kPi / 2 + (kPi / 2) * static_cast<float>(r) / half;
    profile.push_back({0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a)});
  }
  for (int r = 0; r <= half; ++r) {  // top hemisphere
    float a = (kPi / 2) * static_cast<float>(r) / half;
    profile.push_back({0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  return Revolve(profile, false, cut.segments);
}

Mesh Plane() {
  Mesh m;
  AddQuadOutward(m, {-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, -1, 0});
  return m;
}

Mesh Finish(Mesh m) {
  for (Vec3 p : m.positions) m.radius = std::max(m.radius, p.Length());
  return m;
}

}  // namespace

const Mesh& Mesh::Primitive(PrimitiveType type, MeshDetail detail) {
  // One of each round shape per cut, in MeshDetail's order.
  struct RoundShapes {
    Mesh sphere, cylinder, capsule;
    explicit RoundShapes(Cut cut)
        : sphere(Finish(Sphere(cut))), cylinder(Finish(Cylinder(cut))), capsule(Finish(Capsule(cut))) {}
  };
  static const Mesh box = Finish(Box());
  static const Mesh plane = Finish(Plane());
  static const RoundShapes cuts[] = {RoundShapes(kFull), RoundShapes(kMedium), RoundShapes(kCoarse)};
  const RoundShapes& round = cuts[static_cast<int>(detail)];
  switch (type) {
    case PrimitiveType::Box:
      return box;
    case PrimitiveType::Sphere:
      return round.sphere;
    case PrimitiveType::Cylinder:
      return round.cylinder;
    case PrimitiveType::Capsule:
      return round.capsule;
    case PrimitiveType::Plane:
      return plane;
  }
  return box;
}

}  // namespace platform
