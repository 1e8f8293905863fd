// DailyRewardScene: the reward clock check, the claim and its pay, the daily
// reminders and the review request. Depends on rewards/TimeManager,
// playerdata, notifications and ads/AdManager. Main thread.
#include "rewards/DailyRewardScene.h"

#include <algorithm>
#include <string>

#include "ads/AdManager.h"
#include "notifications/NotificationReciveChecking.h"
#include "notifications/PendingReward.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "playerdata/GameConstants.h"
#include "playerdata/Haptics.h"
#include "playerdata/PlayerData.h"
#include "rewards/TimeManager.h"

using CoustomAdsScriptsByQZ::AdManager;

using platform::FirstChildText;

namespace {

constexpr int kWaitMinutes = 240;
constexpr int kLeastReward = 50, kMostReward = 5000;

constexpr const char* kReminderText = "\U0001F381 Your reward is available get it now\nCollect Now";
constexpr Reminder kDailyReminders[] = {
    {5, kReminderText, 1, std::chrono::hours(4), "DailyReward_4H"},
    {6, kReminderText, 2, std::chrono::hours(8), "DailyReward_8H"},
    {7, kReminderText, 3, std::chrono::hours(12), "DailyReward_12H"},
    {8, kReminderText, 4, std::chrono::hours(16), "DailyReward_16H"},
};

}  // namespace

void DailyRewardScene::OnActivation() {
  {
    // The flag promises the stamp: a process that dies half-way must leave
    // neither. And the look at the flag is inside the batch, which holds the
    // store's write lock from the look: another game on this save making its
    // first visit (and claiming its present) at this moment is seen, instead
    // of a second first visit arming a second present. While another program
    // holds that lock nothing is looked at (the clock's check arms a present
    // once the lock goes).
    auto firstVisit = platform::PrefsTransaction::Claim("");
    if (!firstVisit.refused() && PlayerData::IsDailyNotFirstTime() == 0) {
      PlayerData::IsDailyNotFirstTime(1);
      PlayerData::AvilableDailyReward(1);
      PlayerData::SetTime(GameConstants::DailyRewardTimeKey, TimeManager::GetCurrentTime());
    }
  }
  if (PlayerData::IsDailyNotFirstTime() != 0 && !PlayerData::HasTime(GameConstants::DailyRewardTimeKey)) {
    // A save cut short between the flag and its stamp (older builds wrote them
    // apart) would show 00:00:00 for good: count it as one finished wait.
    platform::Log::Warning("The daily reward clock has no complete stamp; counting one finished wait");
    PlayerData::SetTime(GameConstants::DailyRewardTimeKey, TimeManager::GetTimeBefore(kWaitMinutes * 60));
  }
  haptics = &Haptics::Of(gameObject());
  if (AdManager* ads = AdManager::Instance()) {
    ads->LoadInterstitialAd();
    ads->LoadRewardedVideoAd();
  }
}

void DailyRewardScene::OnDeactivation() {
  // Left within the 0.1 s after a claim: its reminders were withdrawn and
  // must be posted again before the screen goes.
  if (IsInvoking("SecheualRV")) {
    CancelInvoke("SecheualRV");
    SecheualRV();
  }
}

void DailyRewardScene::OnStart() {
  reward_ = std::clamp(static_cast<int>(PendingReward::coins), kLeastReward, kMostReward);
  if (rvtxt) rvtxt->text = std::to_string(reward_);
  StartRoutine("DailyCheker", DailyCheker());
}

platform::Routine DailyRewardScene::DailyCheker() {
  co_await platform::WaitFrame{};
  for (;;) {
    ApplyUi();
    co_await platform::WaitSeconds(1);
  }
}

platform::Text* DailyRewardScene::ClaimLabel() const {
  return claimButton ? FirstChildText(&claimButton->gameObject()) : nullptr;
}

platform::Text* DailyRewardScene::DialogText() const {
  if (!InsuficientPanel || InsuficientPanel->transform().childCount() == 0) return nullptr;
  return FirstChildText(&InsuficientPanel->transform().GetChild(0).gameObject());
}

std::optional<std::string> DailyRewardScene::ArmIfDue() {
  // The look at the clock's stamp, its restart and the present it arms are
  // one batch (or part of the claim's), which holds the store's write lock
  // from the look: a wait another game on this save is ending at that moment
  // arms no second present. While another program holds the lock the look
  // waits for the next check.
  auto check = platform::PrefsTransaction::Claim("");
  if (check.refused()) return std::nullopt;
  bool canGiveReward = false;
  int totalReward = 0;
  std::string left =
      TimeManager::GetTimeDifrance(canGiveReward, totalReward, GameConstants::DailyRewardTimeKey, kWaitMinutes);
  // However long the player stayed away, one reward waits.
  if (canGiveReward && totalReward > 0) PlayerData::AvilableDailyReward(std::clamp(totalReward, 0, 1));
  return left;
}

void DailyRewardScene::ApplyUi() {
  const std::optional<std::string> looked = ArmIfDue();
  if (coinTxt) coinTxt->text = platform::Format::Grouped(PlayerData::Coins());
  if (!looked) return;  // the labels keep what the last look found
  const std::string& left = *looked;
  if (PlayerData::AvilableDailyReward() > 0) {
    if (platform::Text* label = ClaimLabel()) label->text = "CLAIM";
  } else {
    if (platform::Text* label = ClaimLabel()) label->text = left;
    if (platform::Text* dialog = DialogText()) dialog->text = "Next Reward Available In " + left;
  }
}

void DailyRewardScene::onClamButtonClick() {
  {
    // Looked at, taken and paid together: a process that dies between the
    // writes must not leave the present taken and the coins unpaid, and the
    // batch holds the store's write lock from the look, so a present another
    // game on this save is claiming at the same moment is not paid twice.
    // While another program holds that lock the claim is refused (one line).
    auto claim = platform::PrefsTransaction::Claim("Daily present");
    if (claim.refused()) {
      if (haptics) haptics->FailureButton();
      return;
    }
    // The check first, whether or not the screen's own has run yet: a wait
    // that is over arms the present this claim then takes. A claim before
    // the screen's first check took the present, and that check then armed a
    // second one for the same wait.
    ArmIfDue();
    if (PlayerData::AvilableDailyReward() <= 0) {
      if (haptics) haptics->FailureButton();
      if (InsuficientPanel) InsuficientPanel->SetActive(true);
      return;
    }
    if (haptics) haptics->SuccessButton();
    PlayerData::AvilableDailyReward(0);
    if (ps) ps->Play();
    if (rewardImage) rewardImage->SetActive(false);
    PlayerData::AddCoins(reward_);
  }
  if (rvtxt) rvtxt->gameObject().SetActive(true);
  if (NotificationReciveChecking* checking = NotificationReciveChecking::Instance())
    for (const Reminder& r : kDailyReminders) checking->RemoveNotification(r.id);
  Invoke("SecheualRV", 0.1f, [this] { SecheualRV(); });
}

void DailyRewardScene::SecheualRV() {
  if (AdManager* ads = AdManager::Instance()) ads->RequestForReview();
  NotificationReciveChecking* checking = NotificationReciveChecking::Instance();
  NotificationSchedule* schedule = checking ? checking->NotificationSchedule.get() : nullptr;
  if (!schedule) return;
  schedule->ScheduleReminders(kDailyReminders, TimeFrame::Hours);
}

void DailyRewardScene::OnBackButtonClick() {
  if (haptics) haptics->FailureButton();
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
  platform::SceneManager::LoadScene("HomeScreen");
}
