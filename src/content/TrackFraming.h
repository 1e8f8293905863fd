// TrackFraming: widens the level camera's field of view in a window narrower
// than the one the level was framed for, so that the character at either
// end of its reach across the track stays wholly in view. The camera keeps
// its place and pitch; a window as wide as the reference, or wider, keeps
// the base field. Re-frames when the screen changes shape. Main thread only.
#pragma once

#include "platform/core/Component.h"

namespace content {

class TrackFraming : public platform::Component {
 public:
  /// Metres either side of the track's centre line that must stay in view:
  /// the farthest the character's middle is steered, plus its half width.
  float halfWidth = 3.95f;
  /// Metres ahead of the camera (along +z) where the character stands.
  float ahead = 7;
  /// Heights (metres) of the character's feet and the top of its head.
  float bottom = 0, top = 1.8f;
  /// Vertical field of view (degrees) where that width already fits, and
  /// the most it is widened to in a very narrow window.
  float baseFieldOfView = 70;
  float maxFieldOfView = 100;

  /// The vertical field of view that holds the width at this screen shape.
  float FieldOfViewFor(float aspect) const;
  void Frame();

  void OnStart() override;
  void LateEveryFrame() override;

 private:
  float framedAspect_ = 0;
};

}  // namespace content
