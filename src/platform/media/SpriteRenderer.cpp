/*
 * Keeps a sprite renderer in the world's draw list from activation to deactivation, remembering
 * the list's owner after first use.
 */
#include "platform/media/SpriteRenderer.h"

#include "platform/media/Renderables.h"

namespace platform {

void SpriteRenderer::OnActivation() {
  if (!renderables_) renderables_ = &Renderables::Of();
  renderables_->sprites.Add(*this);
}

void SpriteRenderer::OnDeactivation() {
  if (renderables_) renderables_->sprites.Remove(*this);
}

}  // namespace platform
