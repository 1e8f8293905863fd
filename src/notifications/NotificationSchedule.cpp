// NotificationSchedule: the game's channel, the posts with their fire times
// from the wall clock, and the reminder sets in their units. Depends on
// platform/services (notifications, app info), platform/core (wall clock)
// and playerdata/Settings. Main thread.
#include "notifications/NotificationSchedule.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/services/Notifications.h"
#include "playerdata/Settings.h"

namespace {

// Turns a delay counted in hours, minutes or seconds into a wall-clock fire time and posts it on
// the channel built here. A reminder set passes through ScheduleReminders, which converts each
// delay to its unit, then ScheduleNotification, which checks the player's setting, then
// Schedule_Notification, which posts. The channel's id must be the one given to Post, so both use
// kChannelId.
platform::NotificationChannel GameChannel() {
  platform::NotificationChannel channel;
  channel.id = NotificationSchedule::kChannelId;
  channel.name = "Default Channel";
  channel.description = "Generic notifications";
  channel.importance = platform::NotificationImportance::High;
  channel.canBypassDnd = false;
  channel.canShowBadge = true;
  channel.enableLights = true;
  channel.enableVibration = true;
  channel.lockScreenVisibility = 1;  // public
  return channel;
}

int64_t SecondsPer(TimeFrame unit) {
  switch (unit) {
    case TimeFrame::Hours:
      return 3600;
    case TimeFrame::Min:
      return 60;
    case TimeFrame::Sec:
      return 1;
  }
  // Reached only by a value outside the enumerators, which then counts as hours.
  return 3600;
}

}  // namespace

void NotificationSchedule::ScheduleNotification(const std::string& title, const std::string& massage, int badge,
                                                int hoursToFire, const std::string& data, int Identifire,
                                                TimeFrame timeFrame) {
  // Skips only this new post; notifications already scheduled are left as they are.
  if (!Settings::isNotifications()) return;
  Schedule_Notification(title, massage, badge, hoursToFire, data, Identifire, timeFrame);
}

void NotificationSchedule::ScheduleReminders(std::span<const Reminder> reminders, TimeFrame unit) {
  const std::string title = platform::AppInfo::DisplayName();
  for (const Reminder& r : reminders) {
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(r.delay).count();
    // The division below truncates: 90 minutes in hours would become 1, since 5400 % 3600 leaves
    // 1800. A 20 hour delay is 72000 seconds and passes as 20.
    BL_ASSERT(seconds % SecondsPer(unit) == 0, "a reminder's delay is a whole number of its set's unit");
    ScheduleNotification(title, r.text, r.badge, static_cast<int>(seconds / SecondsPer(unit)), r.data, r.id, unit);
  }
}

void NotificationSchedule::Schedule_Notification(const std::string& title, const std::string& massage, int badge,
                                                 int hoursToFire, const std::string& data, int Identifire,
                                                 TimeFrame timeFrame) {
  auto& service = platform::World::Get().Service<platform::NotificationService>();
  // Registered ahead of every post, so no caller has to set the channel up first.
  service.RegisterChannel(GameChannel());
  platform::Notification n;
  n.title = title;
  n.text = massage;
  n.number = badge;
  n.intentData = data;
  // Despite its name, `hoursToFire` counts units of `timeFrame`: 40 with Hours adds 144000
  // seconds, 40 with Min adds 2400. The product is taken in 64 bits.
  n.fireTime = platform::LocalDateTime::FromEpochSeconds(platform::WallClock::Now().ToEpochSeconds() +
                                                         int64_t{hoursToFire} * SecondsPer(timeFrame));
  service.Post(n, kChannelId, Identifire);
  platform::Log::Info("Notification schedule " + title + massage + std::to_string(hoursToFire));
}
