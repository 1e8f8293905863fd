// BattleFraming: a camera that keeps the whole battle stretch in view, in a
// tall window or a wide one: it looks down the stretch from behind the
// cannon in a tall window and across it from its side (looking down more
// steeply) in a wide one, and backs off until every corner of the stretch
// (the field, the gates' labels and the base's roof) lies inside the view
// with a margin. Re-frames when the screen changes shape. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace content {

class BattleFraming : public platform::Component {
 public:
  /// The stretch as a box in world metres (the field, up to the base's roof).
  platform::Vec3 boxMin{};
  platform::Vec3 boxMax{};
  /// Degrees the camera looks down.
  float pitch = 50;
  /// Degrees it looks down in a wide window. From the side the row of gates
  /// runs away from the camera and their signs stand one above the next: a
  /// steeper look spreads them apart on the screen.
  float widePitch = 62;
  /// Share of the view's half-size kept free at the edges.
  float margin = 0.06f;

  /// True when every corner of the box lies inside the camera's view.
  bool BoxInView() const;
  void Frame();

  void OnStart() override;
  void LateEveryFrame() override;

 private:
  float framedAspect_ = 0;
};

}  // namespace content
