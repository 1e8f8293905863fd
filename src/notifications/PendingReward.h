// PendingReward: the coin reward that the reminder whose tap opened the game
// promises. The coin reminders (Demo) set it, the daily reward screen offers
// it; it lives for the whole run and is not saved. A leaf: values only.
#pragma once

struct PendingReward {
  /// Coins; 0 while no reminder promised any.
  static inline int coins = 0;
};
