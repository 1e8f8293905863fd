// CannonAim: on a battle level the cannon's carriage stands across its rail
// where the character walks across the track, so the player's steering
// chooses the gates its giants walk through. Depends on the character's
// transform only. Main thread.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace content {

class CannonAim : public platform::Component {
 public:
  /// The object the player controller moves (its x across the track).
  platform::Ref<platform::GameObject> character;
  /// Metres either side of the track's middle that map to the rail's ends.
  float trackHalfWidth = 3.5f;
  /// Metres either side of the rail's middle the carriage may stand.
  float sweep = 1.3f;

  void LateEveryFrame() override;
};

}  // namespace content
