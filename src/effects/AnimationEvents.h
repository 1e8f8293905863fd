// AnimationEvents: numbered events that an animation's timeline raises.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

/// Actions set in the scene, raised by number.
class AnimationEvents : public platform::Component {
 public:
  std::vector<platform::Event<>> Event;
  /// Raises Event[i]; an index past the end is logged as an error.
  void Send_Event(int i);
};
