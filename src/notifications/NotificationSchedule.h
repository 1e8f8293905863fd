// NotificationSchedule: posts the game's local notifications (reminders) on
// its one channel under explicit ids, a later post of an id replacing the
// earlier one. ScheduleNotification honours the player's notification
// setting; Schedule_Notification is for callers that checked it themselves.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/Component.h"

/// The unit of a notification's delay.
enum class TimeFrame : int32_t { Hours = 0, Min = 1, Sec = 2 };

/// One reminder of a screen's set: its id, text, badge number, how long after
/// scheduling it fires, and the data handed back when a tap opens the game.
struct Reminder {
  int id;
  const char* text;
  int badge;
  std::chrono::minutes delay;
  const char* data;
};

class NotificationSchedule : public platform::Component {
 public:
  /// The channel every notification of the game is posted on.
  static constexpr const char* kChannelId = "channel_id";

  /// Posts as Schedule_Notification does, only while notifications are on
  /// (read at every call).
  void ScheduleNotification(const std::string& title, const std::string& massage, int badge, int hoursToFire,
                            const std::string& data, int Identifire, TimeFrame timeFrame);
  /// Posts `massage` titled `title` to fire `hoursToFire` units of `timeFrame`
  /// from now, with badge number `badge` and `data` handed back when a tap
  /// opens the game, under id `Identifire`.
  void Schedule_Notification(const std::string& title, const std::string& massage, int badge, int hoursToFire,
                             const std::string& data, int Identifire, TimeFrame timeFrame);
  /// ScheduleNotification for each reminder in order, titled with the app's
  /// display name (the setting is read for each one), its delay given in
  /// `unit` (a whole number of them: asserted).
  void ScheduleReminders(std::span<const Reminder> reminders, TimeFrame unit);
};
