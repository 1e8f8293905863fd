// GameConstants: names of saved keys shared by several screens.
#pragma once

#include <string>

struct GameConstants {
  GameConstants() = default;
  static const std::string spinTimeKey;         // "SpinTime"
  static const std::string DailyRewardTimeKey;  // "DailyRewardTime"
  static const std::string spinFirstTime;       // "spinFirstTime"
  /// Spins granted at the first visit of the wheel, and the refill cap.
  static const int totalSpins;
};
