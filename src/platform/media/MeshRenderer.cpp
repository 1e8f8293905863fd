/*
 * Enters the renderer in the shared mesh registry while it is active, looking that registry up
 * just once.
 */
#include "platform/media/MeshRenderer.h"

#include "platform/media/Renderables.h"

namespace platform {

void MeshRenderer::OnActivation() {
  if (!renderables_) renderables_ = &Renderables::Of();
  renderables_->meshes.Add(*this);
}

void MeshRenderer::OnDeactivation() {
  if (renderables_) renderables_->meshes.Remove(*this);
}

}  // namespace platform
