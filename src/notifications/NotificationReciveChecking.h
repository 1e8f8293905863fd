// NotificationReciveChecking: the notification object's singleton. At its
// start it withdraws the reminders on display and the coin reminders (ids
// 0 to 4), and hands the data string of the notification whose tap opened
// the game to the registered listeners. Screens reach the scheduler and the
// withdrawals through Instance().
#pragma once

#include <string>

#include "ads/Singlton.h"
#include "notifications/NotificationSchedule.h"
#include "notifications/PendingReward.h"
#include "platform/core/Event.h"
#include "platform/core/WorldField.h"

/// A listener of the notification that opened the game: takes its data string.
using NotificationRecive = platform::Action<std::string>;

class NotificationReciveChecking : public CoustomAdsScriptsByQZ::Singlton<NotificationReciveChecking> {
 public:
  /// Told the data string of the notification that opened the game.
  static constexpr platform::WorldEvent<&ReminderState::opened> NotificationReciveCheckingCallBack{};
  /// The scheduler on the same object, looked up on start.
  platform::Ref<::NotificationSchedule> NotificationSchedule;

  static void AddListener(NotificationRecive listener);
  /// Removes one registration of `listener`.
  static void RemoveListener(const NotificationRecive& listener);

  /// Withdraws notification `id`, scheduled or shown.
  void RemoveNotification(int id);
  /// Withdraws every notification of the game, scheduled or shown.
  void RemoveNotification();
  /// The start-up check: withdraws what is on display and the coin
  /// reminders, then hands on the opening notification's data, if any.
  void CheckForTrigger();

  void OnActivation() override;
  void OnStart() override;
};
