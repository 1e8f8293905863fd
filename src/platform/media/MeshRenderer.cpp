#include "platform/media/MeshRenderer.h"

#include "platform/media/Renderables.h"

namespace platform {

void MeshRenderer::OnActivation() { Renderables::Of().meshes.Add(*this); }

void MeshRenderer::OnDeactivation() {
  if (auto* r = Renderables::Find()) r->meshes.Remove(*this);
}

}  // namespace platform
