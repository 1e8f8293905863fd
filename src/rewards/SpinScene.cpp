// SpinScene: the spin stock on the reward clock, the spin, the "no spins"
// dialog with its video, and the review and spin reminders after the last
// spin. Depends on rewards/TimeManager, rewards/SpinWheel, playerdata,
// notifications and ads. Main thread.
#include "rewards/SpinScene.h"

#include <algorithm>
#include <string>

#include "ads/AdManager.h"
#include "notifications/NotificationReciveChecking.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "playerdata/GameConstants.h"
#include "playerdata/PlayerData.h"
#include "rewards/TimeManager.h"

using CoustomAdsScriptsByQZ::AdManager;
using platform::FirstChildText;

namespace {

constexpr int kWaitMinutes = 5;

constexpr const char* kReminderText = "\U0001F381 Get exciting prizes\nSpin Now";

constexpr Reminder kSpinReminders[] = {
    {9, kReminderText, 1, std::chrono::minutes(30), "SpinReward_30m"},
    {10, kReminderText, 1, std::chrono::minutes(59), "SpinReward_59m"},
    {11, kReminderText, 1, std::chrono::minutes(90), "SpinReward_90m"},
    {12, kReminderText, 1, std::chrono::minutes(119), "SpinReward_119m"},
};

}  // namespace

void SpinScene::OnActivation() {
  if (PlayerData::IsSpinsNotFirstTime() == 0) {
    // The flag promises the stamp: a process that dies half-way must leave neither.
    platform::PrefsTransaction firstVisit;
    PlayerData::IsSpinsNotFirstTime(1);
    PlayerData::Spins(GameConstants::totalSpins);
    PlayerData::SetTime(GameConstants::spinTimeKey, TimeManager::GetCurrentTime());
  } else if (!PlayerData::HasTime(GameConstants::spinTimeKey)) {
    // A save cut short between the flag and its stamp (older builds wrote them
    // apart) would show 00:00:00 for good: count it as one finished wait.
    platform::Log::Warning("The spin clock has no complete stamp; counting one finished wait");
    PlayerData::SetTime(GameConstants::spinTimeKey, TimeManager::GetTimeBefore(kWaitMinutes * 60));
  }
}

void SpinScene::OnDeactivation() {
  PayFinishedVideo();
  // Left within the 0.1 s after the last spin: its reminders were withdrawn
  // and must be posted again before the screen goes.
  if (IsInvoking("SecheualRV")) {
    CancelInvoke("SecheualRV");
    SecheualRV();
  }
}

void SpinScene::OnStart() {
  StartRoutine("SpinCheker", SpinCheker());
  if (AdManager* ads = AdManager::Instance()) {
    ads->ShowBannerAdTop();
    ads->LoadInterstitialAd();
    ads->LoadRewardedVideoAd();
  }
}

platform::Routine SpinScene::SpinCheker() {
  co_await platform::WaitFrame{};
  for (;;) {
    ApplyUi();
    PayFinishedVideo();
    co_await platform::WaitSeconds(1);
  }
}

void SpinScene::PayFinishedVideo() {
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->canGiveReward(*this)) return;
  ads->ReportRewardIsGiven(*this);
  PlayerData::AddSpins(1);
  ads->LoadRewardedVideoAd();
}

void SpinScene::ApplyUi() {
  bool canGiveReward = false;
  int totalReward = 0;
  std::string left;
  bool looked = false;
  {
    // The look at the clock's stamp, its restart and the spins it gives are
    // one batch, which holds the store's write lock from the look: a refill
    // another game on this save is giving at that moment is not given twice.
    // While another program holds the lock the look waits for the next check
    // (no line: the player asked for nothing).
    auto refill = platform::PrefsTransaction::Claim("");
    looked = !refill.refused();
    if (looked) {
      left = TimeManager::GetTimeDifrance(canGiveReward, totalReward, GameConstants::spinTimeKey, kWaitMinutes);
      if (canGiveReward && totalReward > 0) PlayerData::AddSpins(totalReward);
    }
  }
  const int spins = PlayerData::Spins();
  if (platform::Text* t = FirstChildText(spinsParent.get())) t->text = std::to_string(spins);
  if (platform::Text* t = FirstChildText(coinsParent.get())) t->text = platform::Format::Grouped(PlayerData::Coins());
  if (platform::Text* t = spinButton ? FirstChildText(&spinButton->gameObject()) : nullptr)
    if (spins > 0 || looked) t->text = spins > 0 ? std::to_string(spins) : left;
}

bool SpinScene::isRvAvialable() const {
  AdManager* ads = AdManager::Instance();
  return ads && ads->isRewardedVideoReady();
}

void SpinScene::OnSpinButtonCLick() {
  // A press while the wheel turns is the player waiting for the prize: the
  // wheel ignores it, and so does the stock, even when that spin was the last.
  if (spinWheel && spinWheel->spinning) return;
  bool wasLast = false;
  {
    // The look at the stock and the spend are one batch, which holds the
    // store's write lock from the look: the last spin, spent at the same
    // moment by another game on this save, is not spent here a second time.
    // While another program holds that lock the spin is refused (one line).
    auto spend = platform::PrefsTransaction::Claim("Spin");
    if (spend.refused()) return;
    if (PlayerData::Spins() <= 0) {
      if (!InsuficientPanel) return;
      const bool video = isRvAvialable();
      if (InsuficientPanel->text)
        InsuficientPanel->text->text =
            video ? "Insufficient spins,\nwatch video ad to get a spin" : "Insufficient spins";
      if (InsuficientPanel->watchVideoButton) InsuficientPanel->watchVideoButton->gameObject().SetActive(video);
      InsuficientPanel->gameObject().SetActive(true);
      return;
    }
    if (spinWheel) spinWheel->Spin();
    wasLast = PlayerData::Spins() <= 0;
  }
  if (wasLast) {
    if (NotificationReciveChecking* checking = NotificationReciveChecking::Instance())
      for (const Reminder& r : kSpinReminders) checking->RemoveNotification(r.id);
    Invoke("SecheualRV", 0.1f, [this] { SecheualRV(); });
  }
}

void SpinScene::WatchVideoButtonClick() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowRewardedVideoAd(*this);
}

void SpinScene::SecheualRV() {
  if (AdManager* ads = AdManager::Instance()) ads->RequestForReview();
  NotificationReciveChecking* checking = NotificationReciveChecking::Instance();
  NotificationSchedule* schedule = checking ? checking->NotificationSchedule.get() : nullptr;
  if (!schedule) return;
  // Each only while notifications are on at that moment, which is what the checked form does.
  schedule->ScheduleReminders(kSpinReminders, TimeFrame::Min);
}

void SpinScene::OnBackButtonClick() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
  platform::SceneManager::LoadScene("HomeScreen");
}

void SpinScene::EveryFrame() {
  if (platform::Input::KeyPressed(platform::Key::Space)) OnSpinButtonCLick();
}
