// Demo: schedules the coin reminders and reads a tapped reminder's amount.
// Depends on NotificationReciveChecking and PendingReward. Main thread.
#include "notifications/Demo.h"

#include <charconv>
#include <vector>

#include "notifications/NotificationReciveChecking.h"
#include "notifications/PendingReward.h"

namespace {

// Registers for the opening notification's data on activation, then schedules the entries below
// from a routine begun on start. The two halves meet in the data string: an entry's last field
// comes back to NotificationRecive, which splits and parses it. The ids must stay within 0 to 4,
// the range the notification singleton withdraws at start.
constexpr Reminder kCoinReminders[] = {
    {0, "\U0001F4B0 You have earned 200 Coins \nCollect Now", 1, std::chrono::hours(20), "GiveCoin_200"},
    {1, "\U0001F4B0 You have earned 400 Coins \nCollect Now", 2, std::chrono::hours(40), "GiveCoin_400"},
    {2, "\U0001F4B0 You have earned 800 Coins \nCollect Now", 4, std::chrono::hours(60), "GiveCoin_800"},
    {3, "\U0001F4B0 You have earned 1600 Coins \nCollect Now", 5, std::chrono::hours(80), "GiveCoin_1600"},
    {4, "\U0001F4B0 You have earned 3200 Coins \nCollect Now", 6, std::chrono::hours(100), "GiveCoin_3200"},
};

// Begins with one empty piece, so the result has an element even for an empty string;
// "GiveCoin_200" gives "GiveCoin" and "200".
std::vector<std::string> SplitAtUnderscores(const std::string& s) {
  std::vector<std::string> pieces(1);
  for (char c : s) {
    if (c == '_')
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

}  // namespace

void Demo::OnActivation() {
  NotificationReciveChecking::AddListener(::NotificationRecive(this, &Demo::NotificationRecive));
}

void Demo::OnDeactivation() {
  // The event is static and can outlive this object, so the listener must not stay registered.
  NotificationReciveChecking::RemoveListener(::NotificationRecive(this, &Demo::NotificationRecive));
}

void Demo::OnStart() { StartRoutine("ScheduleCoinReminders", ScheduleCoinReminders()); }

platform::Routine Demo::ScheduleCoinReminders() {
  // The singleton's own start cancels ids 0 to 4; waiting a second keeps that from hitting the
  // reminders posted here.
  co_await platform::WaitSeconds(1);
  NotificationReciveChecking* checking = NotificationReciveChecking::Instance();
  notificationSchedule = checking ? checking->Get<NotificationSchedule>() : nullptr;
  if (!notificationSchedule) co_return;
  notificationSchedule->ScheduleReminders(kCoinReminders, TimeFrame::Hours);
}

void Demo::NotificationRecive(std::string data) {
  std::vector<std::string> pieces = SplitAtUnderscores(data);
  if (pieces[0] != "GiveCoin" || pieces.size() < 2) return;
  // A decimal integer and nothing else; anything else leaves the reward alone.
  const std::string& amount = pieces[1];
  int value = 0;
  // Parsing stops at the first character that is not part of the number, so "200x" leaves `end`
  // short and is rejected; a value too large for int sets `error`.
  auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), value);
  if (error != std::errc() || end != amount.data() + amount.size() || amount.empty()) return;
  PendingReward::coins = value;
}
