// WealthFeedback: turns changes of the behaviour's points into amounts
// rising above the character, and changes of its status into the status name's
// pop: the name swells and shows white, then settles back to the bar's
// colour. Main thread only.
#include "content/WealthFeedback.h"

#include <algorithm>
#include <cmath>

#include "content/PickupAmounts.h"
#include "platform/core/Time.h"

namespace content {

using namespace platform;

const char* StatusDisplayName(::welthStatus status) {
  switch (status) {
    case ::welthStatus::Poor:
      return "Poor";
    case ::welthStatus::BelowNormal:
      return "Below Normal";
    case ::welthStatus::Normal:
      return "Normal";
    case ::welthStatus::BelewRich:
      return "Below Rich";
    case ::welthStatus::Rich:
      return "Rich";
    case ::welthStatus::Business:
      return "Business";
    case ::welthStatus::Bling:
      return "Bling";
  }
  return "";
}

void WealthFeedback::OnStart() {
  // The behaviour has drawn its first status in its own start (created before this).
  LateEveryFrame();
}

void WealthFeedback::ShowStatus(bool pop) {
  if (!statusName) return;
  statusName->text = StatusDisplayName(lastStatus_);
  if (pop) sinceChange_ = 0;
}

void WealthFeedback::LateEveryFrame() {
  if (!behaviour) return;
  const int points = behaviour->currentPoint;
  const ::welthStatus status = behaviour->welthStatus;
  if (!seen_) {
    seen_ = true;
    lastPoints_ = points;
    lastStatus_ = status;
    ShowStatus(false);
  }
  if (points != lastPoints_) {
    // The real change, whatever the level's pick-up is worth (two pick-ups in one frame show as one).
    const long long delta = static_cast<long long>(points) - lastPoints_;
    lastPoints_ = points;
    if (amounts) amounts->Show(static_cast<int>(std::clamp<long long>(delta, INT32_MIN + 1, INT32_MAX)));
  }
  if (status != lastStatus_) {
    lastStatus_ = status;
    ShowStatus(true);
  } else {
    sinceChange_ += Time::deltaTime();
  }
  if (!statusName) return;
  // The name wears the bar's colour; during the pop it swells and flashes white.
  Color settled = behaviour->fill ? behaviour->fill->color : Color::white();
  float k = popSeconds > 0 ? std::clamp(sinceChange_ / popSeconds, 0.0f, 1.0f) : 1.0f;
  float swell = 1 + popGrowth * std::sin(kPi * k);
  // The swell is on top of the scale the screen's layout gives the name (larger in a wide window); a
  // scale this did not write is the layout's new one.
  Transform& t = statusName->transform();
  if (t.localScale() != written_) settled_ = t.localScale();
  written_ = {settled_.x * swell, settled_.y * swell, settled_.z};
  t.localScale(written_);
  statusName->color = Color::Lerp(Color::white(), settled, k);
}

}  // namespace content
