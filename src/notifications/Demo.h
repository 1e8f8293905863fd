// Demo: the coin reminders. After each start it schedules the five coin
// reminders (20 to 100 hours ahead), and when a tap on one of them opened the
// game it makes the reminder's amount the pending coin reward
// (PendingReward::coins), which the daily reward then offers.
#pragma once

#include <string>

#include "notifications/NotificationSchedule.h"
#include "platform/core/Component.h"

class Demo : public platform::Component {
 public:
  /// Listener of the opening notification: "GiveCoin_<amount>" sets the
  /// pending coin reward; any other data changes nothing.
  void NotificationRecive(std::string data);

  void OnActivation() override;
  void OnDeactivation() override;
  void OnStart() override;

 private:
  platform::Routine ScheduleCoinReminders();
  platform::Ref<NotificationSchedule> notificationSchedule;
};
