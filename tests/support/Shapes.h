// Shapes: a coloured primitive placed in the test's world, for renderer tests.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/media/MeshRenderer.h"

namespace testing_support {

/// A new object holding a `type` primitive at `position`, scaled by `scale`, in `color`.
inline platform::MeshRenderer& AddShape(platform::PrimitiveType type, platform::Vec3 position, platform::Vec3 scale,
                                        platform::Color color) {
  platform::GameObject& o = platform::CreateObject("Shape");
  o.transform().position(position);
  o.transform().localScale(scale);
  auto& mr = o.Add<platform::MeshRenderer>();
  mr.primitive = type;
  mr.material.color = color;
  return mr;
}

}  // namespace testing_support
