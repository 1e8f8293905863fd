// Renderables: what the 3D pass can draw, registered by the components
// themselves on activation and removed on deactivation (as canvases do with
// the UI): cameras, mesh renderers, sprite renderers and particle systems.
// The frame description reads these lists instead of searching the world.
// Created on first activation of such a component; main thread only.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

namespace platform {

class Camera;
class MeshRenderer;
class SpriteRenderer;
class ParticleSystem;

class Renderables final : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Renderables;

  ComponentRegistry<Camera> cameras;
  ComponentRegistry<MeshRenderer> meshes;
  ComponentRegistry<SpriteRenderer> sprites;
  ComponentRegistry<ParticleSystem> particles;

  /// The current world's lists, created on first use.
  static Renderables& Of() { return World::Get().Service<Renderables>(); }
  /// The current world's lists, or null when nothing ever registered.
  static Renderables* Find() { return World::Exists() ? World::Get().FindService<Renderables>() : nullptr; }
};

}  // namespace platform
