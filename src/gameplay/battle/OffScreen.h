// OffScreen: a 2D trigger along an edge of the screen. Whatever enters it is
// taken out of play: deactivated, moved to the last place among its
// siblings (so a pool that scans children finds it last) and its ball's
// TriggerIds emptied. Main thread only.
#pragma once

#include "platform/core/Component.h"

class OffScreen : public platform::Component {
 public:
  void OnTriggerEntry2D(platform::Collider2D& other) override;
};
