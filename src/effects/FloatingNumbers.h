// FloatingNumbers: amounts that rise from a point in the world and fade out,
// the feedback of a pick-up ("+50" over a coin, "−50" over junk). Each shown
// number stays anchored where it appeared while the camera moves on. The
// texts are pooled children of this object. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Text3D.h"

class FloatingNumbers : public platform::Component {
 public:
  /// Metres a number rises over its life.
  float riseMetres = 1.4f;
  /// Seconds from appearing to gone.
  float lifeSeconds = 1.1f;
  /// Line height of the numbers, metres.
  float lineHeight = 0.9f;
  // Deep enough to read on the light track and the grass.
  platform::Color gainColor = platform::Color::Hex(0x12a538);
  platform::Color lossColor = platform::Color::Hex(0xe0262f);

  /// Shows `amount` rising from `at` (world, metres). Nothing for 0.
  void Show(platform::Vec3 at, int amount);

  /// A number on show: its text component and where it appeared.
  struct Shown {
    platform::Ref<platform::Text3D> text;
    platform::Vec3 from;
    float age = 0;  ///< seconds since it appeared
  };
  /// The numbers on show now, oldest first.
  std::vector<Shown> showing() const;

  void EveryFrame() override;

 private:
  struct Slot {
    Shown shown;
    bool live = false;
  };
  std::vector<Slot> slots_;
};

/// "+50" for a gain, "−50" (with a true minus sign) for a loss, "0" for none.
std::string SignedAmount(int amount);
