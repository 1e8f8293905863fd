// DemoScene: the "Demo" scene, a small show of every kind of element the
// renderer draws (shapes in bright colours on a ground plane, a looping
// particle burst, an animated box, screen texts, a half-filled bar, 3D text).
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildDemoScene(platform::Scene& scene);

}  // namespace content
