/*
 * Keeps the camera registry in step with activation and picks the scene's view from it, so the
 * choice scans registered cameras instead of the world.
 */
#include "platform/media/Camera.h"

#include "platform/core/World.h"
#include "platform/media/Renderables.h"

namespace platform {

Camera* Camera::main() {
  Renderables* r = Renderables::Find();
  if (!r) return nullptr;
  const World& world = World::Get();
  Camera* persistent = nullptr;
  for (Camera* c : r->cameras.InCreationOrder()) {
    if (!world.IsPersistent(c->gameObject())) return c;
    // Only a fallback: the scan goes on because a later non-persistent camera still wins.
    if (!persistent) persistent = c;
  }
  return persistent;
}

void Camera::OnActivation() {
  if (!renderables_) renderables_ = &Renderables::Of();
  renderables_->cameras.Add(*this);
}

void Camera::OnDeactivation() {
  if (renderables_) renderables_->cameras.Remove(*this);
}

}  // namespace platform
