// CoinFlight: coins that come in are seen arriving. When the player's coins
// grow, "+N" rises from where they were won (the result card's reward, the
// wheel's winning segment, the daily present) and a handful of coin pictures
// fly from there to the coin counter, which counts up as they land and
// swells a little at each one, with a tick. The coins are pooled images under this object, which fills
// its canvas; main thread only.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

class CoinFlight : public platform::Component {
 public:
  /// Where the coins start; none, or inactive: the counter's own place (a reward from elsewhere).
  platform::Ref<platform::RectTransform> from;
  /// Where they land: the counter's icon.
  platform::Ref<platform::RectTransform> to;
  /// The counter, written while the coins fly (grouped, as the HUD writes it).
  platform::Ref<platform::Text> counter;
  /// The flying pictures, built inactive under this object.
  std::vector<platform::Ref<platform::Image>> coins;
  /// "+N", rising from where the coins start while they fly (built inactive under this object).
  platform::Ref<platform::Text> amount;
  /// Seconds from the start to the landing of one coin, and between two coins' starts.
  float flightSeconds = 0.6f;
  float staggerSeconds = 0.07f;
  /// Canvas units the coins arc up on their way.
  float arcUnits = 220;

  /// True while coins are in the air.
  bool flying() const { return flying_; }
  /// The number the counter shows now.
  long long shown() const { return shown_; }

  void OnActivation() override;
  void OnDeactivation() override;
  void OnStart() override;
  void LateEveryFrame() override;

 private:
  void OnCoinsChange(int coins);
  void Launch(long long from, long long to);
  void Land(int index);
  platform::Vec2 CentreOf(const platform::RectTransform* rt, platform::Vec2 fallback) const;
  bool flying_ = false;
  long long now_ = 0;      // the saved coins, as last heard
  long long seen_ = 0;     // the coins the last frame acted on
  long long shown_ = 0;    // what the counter reads
  long long startAt_ = 0;  // the count before this flight
  long long endAt_ = 0;    // the count after it
  float age_ = 0;          // seconds since the flight began
  int landed_ = 0;
  float pop_ = 1;  // seconds since the counter last swelled
  platform::Vec2 start_{}, end_{};
  platform::Vec3 counterScale_{1, 1, 1};
};

/// Builds a flight of `count` coins over `canvas` (last, so they fly over everything on it), with its "+N"
/// unless the screen shows the amount itself.
CoinFlight& AddCoinFlight(platform::Transform& canvas, bool withAmount = true, int count = 8);

}  // namespace content
