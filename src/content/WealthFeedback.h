// WealthFeedback: what the level shows when the character's wealth moves:
// the amount of each pick-up rising above the character, and
// the status name beside the wealth bar, which pops and flashes when the
// status changes. Content only: it watches the behaviour's points and
// status once a frame, after they were updated.
#pragma once

#include <string>

#include "gameplay/PlayerBehaviorController.h"
#include "gameplay/welthStatus.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace content {

class PickupAmounts;

/// The status as players read it, spelt out ("Below Normal", "Bling").
const char* StatusDisplayName(::welthStatus status);

class WealthFeedback : public platform::Component {
 public:
  platform::Ref<PlayerBehaviorController> behaviour;
  /// Where the amounts rise (on the HUD's canvas).
  platform::Ref<PickupAmounts> amounts;
  /// The status name beside the wealth bar.
  platform::Ref<platform::Text> statusName;
  /// Seconds of the pop when the status changes.
  float popSeconds = 0.5f;
  /// How much larger the name grows at the height of the pop.
  float popGrowth = 0.45f;

  /// Seconds since the status last changed (large when it never did).
  float sinceStatusChange() const { return sinceChange_; }

  void OnStart() override;
  void LateEveryFrame() override;

 private:
  void ShowStatus(bool pop);
  bool seen_ = false;
  int lastPoints_ = 0;
  ::welthStatus lastStatus_ = ::welthStatus::Rich;
  float sinceChange_ = 1e9f;
  platform::Vec3 settled_{1, 1, 1};  // the name's scale without the pop
  platform::Vec3 written_{1, 1, 1};  // the scale this last gave it
};

}  // namespace content
