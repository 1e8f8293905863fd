// PendingReward: the coin reward that the reminder whose tap opened the game
// promises. The coin reminders (Demo) set it, the daily reward screen offers
// it; it lives with the World (ReminderState) for the whole run and is not
// saved.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/World.h"
#include "platform/core/WorldField.h"

/// What a World's reminders hold for the run.
struct ReminderState final : platform::Subsystem {
  static constexpr platform::FrameSlot kFrameSlot = platform::FrameSlot::State;
  /// Coins; 0 while no reminder promised any.
  int coins = 0;
  /// Told the data string of the notification that opened the game.
  platform::Event<std::string> opened;
};

struct PendingReward {
  static constexpr platform::WorldField<&ReminderState::coins> coins{};
};
