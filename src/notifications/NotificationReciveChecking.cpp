// NotificationReciveChecking: the withdrawals at start and the hand-over of
// the opening notification's data. Depends on platform/services
// (notifications). Main thread.
#include "notifications/NotificationReciveChecking.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Notifications.h"

namespace {

platform::NotificationService& Service() { return platform::World::Get().Service<platform::NotificationService>(); }

/// Coin reminders carry the ids 0 to 4; every start withdraws them.
constexpr int kCoinReminderIds = 5;

}  // namespace

void NotificationReciveChecking::AddListener(NotificationRecive listener) {
  NotificationReciveCheckingCallBack.Add(std::move(listener));
}

void NotificationReciveChecking::RemoveListener(const NotificationRecive& listener) {
  NotificationReciveCheckingCallBack.Remove(listener);
}

void NotificationReciveChecking::RemoveNotification(int id) { Service().Cancel(id); }

void NotificationReciveChecking::RemoveNotification() { Service().CancelAll(); }

void NotificationReciveChecking::OnActivation() {
  // A later scene's copy goes before it could withdraw or hand anything on a second time.
  ApplySingletonRule();
}

void NotificationReciveChecking::OnStart() {
  if (Instance() != this) return;  // a duplicate, destroyed by the rule
  NotificationSchedule = Get<::NotificationSchedule>();
  CheckForTrigger();
}

void NotificationReciveChecking::CheckForTrigger() {
  auto& service = Service();
  service.CancelAllDisplayed();
  for (int id = 0; id < kCoinReminderIds; ++id) service.Cancel(id);
  const auto& opened = service.lastOpened();
  if (!opened) return;
  const std::string& data = opened->notification.intentData;
  platform::Log::Info(data);
  if (NotificationReciveCheckingCallBack.Count() > 0) NotificationReciveCheckingCallBack.Invoke(data);
}
