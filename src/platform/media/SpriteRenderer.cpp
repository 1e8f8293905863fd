#include "platform/media/SpriteRenderer.h"

#include "platform/media/Renderables.h"

namespace platform {

void SpriteRenderer::OnActivation() { Renderables::Of().sprites.Add(*this); }

void SpriteRenderer::OnDeactivation() {
  if (auto* r = Renderables::Find()) r->sprites.Remove(*this);
}

}  // namespace platform
