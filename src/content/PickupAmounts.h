// PickupAmounts: what a pick-up did, on the screen. Its amount ("+50" over
// money, "−50" over junk) rises on a plate just above the character, never
// over it and never past the window's edges, whatever the window's shape; a
// money pick-up also flies from the character into the wealth bar, which
// pops as it lands. Lives on the HUD's canvas (screen space), reads where the
// character stands from CharacterScreenRect. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

class PickupAmounts : public platform::Component {
 public:
  /// Canvas units a number rises over its life, and its life in seconds.
  float riseUnits = 90;
  float lifeSeconds = 1.0f;
  /// Seconds a money picture takes from the character to the bar.
  float flightSeconds = 0.45f;
  /// Canvas units kept clear between a number and the character, and along the window's edges.
  float gapUnits = 24;
  /// Canvas units at the top of a tall window that the HUD's strip takes.
  float topStripUnits = 300;
  platform::Color gainColor = platform::Color::Hex(0x5cf08a);
  platform::Color lossColor = platform::Color::Hex(0xff6b6b);

  /// Screens over the track (pause menu, result, start offer): while one is up, no amount shows.
  std::vector<platform::Ref<platform::GameObject>> menus;
  /// The wealth bar: where money flies, and what pops when it lands.
  platform::Ref<platform::RectTransform> bar;

  /// A pooled number: its plate (the element placed), its text, its age.
  struct Slot {
    platform::Ref<platform::RectTransform> plate;
    platform::Ref<platform::Text> text;
    platform::Vec2 from{};  ///< canvas point where it appeared
    float age = 0;
    bool live = false;
  };
  std::vector<Slot> numbers;
  /// A pooled flying money picture.
  struct Flyer {
    platform::Ref<platform::RectTransform> picture;
    platform::Vec2 from{};
    float age = 0;
    bool live = false;
  };
  std::vector<Flyer> flyers;

  /// Shows `amount` above the character (nothing for 0); money also flies to the bar.
  void Show(int amount);
  /// The numbers on show now.
  std::vector<const Slot*> showing() const;

  void LateEveryFrame() override;

 private:
  void Place(Slot& slot) const;
  void PopBar();
  float sincePop_ = 1e9f;
  platform::Vec3 settled_{1, 1, 1};  // the bar's scale without the pop
  platform::Vec3 written_{1, 1, 1};  // the scale this last gave it
};

/// Builds the amounts over `canvas` with `count` numbers and flyers.
PickupAmounts& AddPickupAmounts(platform::Transform& canvas, int count = 6);

}  // namespace content
