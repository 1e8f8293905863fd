// HubRunner: the runner on the hub, as the player knows her from the level,
// in bling. Beside the play button in a tall window; large, in the free band
// left of the hub's column, in a wide one.
#pragma once

#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace content {

/// Adds the decorative image "Runner" under the hub's canvas, with the
/// component that places it for the canvas's shape.
platform::Image& AddHubRunner(platform::Transform& canvas);

}  // namespace content
