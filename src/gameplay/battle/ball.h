// ball: marks a 2D ball that the off-screen sensor can take out of play, with
// the ids of the triggers it has passed (filled by scene content, emptied by
// OffScreen). Main thread only.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class ball : public platform::Component {
 public:
  std::vector<int> TriggerIds;
};
