// Camera: a perspective view from its object's transform (looking along the
// object's forward, +z local). The scene's camera is the first active one in
// creation order, the active scene's before the persistent ones. Cameras
// register on activation (Renderables). Read by the renderer.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace platform {

class Renderables;

class Camera : public Component, public RegistryEntry {
 public:
  /// Vertical field of view in degrees.
  float fieldOfView = 60;
  /// Metres from the camera to the near and far clip planes.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor = Color::Hex(0x6fc3ff);

  /// The scene's camera: the first active and enabled Camera, or nullptr.
  static Camera* main();

  void OnActivation() override;
  void OnDeactivation() override;

 private:
  Renderables* renderables_ = nullptr;  // the World's, found at the first activation
};

}  // namespace platform
