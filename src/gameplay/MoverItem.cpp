// MoverItem: the swing between two points, by game time. Main thread.
#include "gameplay/MoverItem.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void MoverItem::EveryFrame() {
  double s = std::sin(static_cast<double>(platform::Time::time()) * speed);
  float t = static_cast<float>((s + 1.0) * 0.5);
  transform().localPosition(platform::Vec3::Lerp(Pos1, Pos2, t));
}
