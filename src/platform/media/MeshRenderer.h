// MeshRenderer: draws a primitive shape at its object's transform in a flat
// material colour. Read by the renderer each frame; holds no GPU state.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/media/Mesh.h"

namespace platform {

class Renderables;

struct Material {
  /// Alpha below 1 draws the shape see-through.
  Color color = Color::white();
};

class MeshRenderer : public Component, public RegistryEntry {
 public:
  PrimitiveType primitive = PrimitiveType::Box;
  Material material;
  /// Drawn in the ground layer, before everything that is not ground, so a
  /// long track patch never covers what stands on it. Planes that face up
  /// are ground without being marked.
  bool ground = false;

  const Mesh& mesh() const { return Mesh::Primitive(primitive); }

  void OnActivation() override;
  void OnDeactivation() override;

 private:
  Renderables* renderables_ = nullptr;  // the World's, found at the first activation
};

}  // namespace platform
