// Camera: lookup of the scene's camera.
#include "platform/media/Camera.h"

#include "platform/core/World.h"

namespace platform {

Camera* Camera::main() { return World::Exists() ? World::Get().FindFirst<Camera>() : nullptr; }

}  // namespace platform
