// FollowAlongTrack: keeps its object a fixed distance ahead of a target
// along the track (+z), every frame after the target has moved. Only z
// changes: x and y stay where the scene put them, so 2D bodies beneath it
// (which move in the x-y plane) are not disturbed. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace content {

class FollowAlongTrack : public platform::Component {
 public:
  /// What to keep pace with (the level's camera).
  platform::Ref<platform::GameObject> target;
  /// Metres ahead of the target along +z.
  float ahead = 0;

  void OnStart() override { Follow(); }
  void LateEveryFrame() override { Follow(); }

 private:
  void Follow();
};

}  // namespace content
