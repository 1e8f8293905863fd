// SpriteRenderer: shows a sprite in the scene, tinted by a colour, as a flat
// picture in its object's local x-y plane (the plane 2D bodies move in),
// facing -z and seen from both sides. Plain data read by the renderer each
// frame. Main thread only.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/media/Texture.h"

namespace platform {

class Renderables;

class SpriteRenderer : public Component, public RegistryEntry {
 public:
  /// None: a plain rect of `color`.
  std::shared_ptr<Sprite> sprite;
  /// Multiplies the sprite's pixels.
  Color color = Color::white();
  /// Width and height in metres before the object's scale; the sprite's
  /// pivot sits at the object's origin.
  Vec2 size{1, 1};

  void OnActivation() override;
  void OnDeactivation() override;

 private:
  Renderables* renderables_ = nullptr;  // the World's, found at the first activation
};

}  // namespace platform
