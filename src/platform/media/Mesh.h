// Mesh: triangle geometry of the primitive shapes, in the object's local
// space. Built once per shape and shared (read-only after first use).
// Sizes follow the usual engine primitives: box 1×1×1, sphere diameter 1,
// cylinder and capsule diameter 1 and height 2, plane 10×10 in x and z
// facing +y (one-sided). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane };

/// How finely a round shape (sphere, cylinder, capsule) is cut: 16, 12 or 8
/// segments around and 8, 6 or 4 rings from pole to pole. The coarser cuts are
/// for shapes smaller in the view, where their outline stays within about a
/// pixel of the full one; boxes and planes are the same at every cut.
enum class MeshDetail { Full, Medium, Coarse };

struct Mesh {
  std::vector<Vec3> positions;
  /// Three indices per triangle, wound so that Cross(b - a, c - a) points
  /// out of the shape.
  std::vector<uint32_t> indices;
  /// Distance of the farthest vertex from the local origin (for culling).
  float radius = 0;

  size_t triangleCount() const { return indices.size() / 3; }
  static const Mesh& Primitive(PrimitiveType type, MeshDetail detail = MeshDetail::Full);
};

}  // namespace platform
