// The spin screen and its wheel: the stock on the reward clock, spins and
// prizes, the dialog, videos and reminders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Scenes.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Notifications.h"
#include "platform/services/Review.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "playerdata/CoinsInFlight.h"
#include "playerdata/GameConstants.h"
#include "playerdata/PlayerData.h"
#include "playerdata/Settings.h"
#include "rewards/SpinScene.h"
#include "rewards/SpinWheel.h"
#include "rewards/TimeManager.h"
#include "support/StoreFaults.h"
#include "support/TestWorld.h"

using platform::UiSystem;
using platform::WallClock;

namespace {

class SpinScreen : public ::testing::Test {
 protected:
  SpinScreen() { content::RegisterScenes(tw.world()); }

  void Open() {
    tw.LoadScene("Spin");
    tw.StepSeconds(0.1);
  }
  static platform::GameObject* At(const std::string& path) { return platform::World::Get().FindByPath(path); }
  static std::string Text(const std::string& path) { return At(path)->Get<platform::Text>()->text; }
  static std::string ButtonText() { return Text("Canvas/SpinButton/Label"); }
  static SpinWheel& Wheel() { return *platform::FindFirst<SpinWheel>(); }
  /// Spins through the button and waits for the wheel to stop.
  void SpinAndWait() {
    ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/SpinButton"));
    tw.StepSeconds(3.2);
    ASSERT_FALSE(Wheel().spinning);
  }
  /// A visit after a first one, with `spins` in stock stamped `secondsAgo`.
  void Stock(int spins, int secondsAgo) {
    PlayerData::IsSpinsNotFirstTime(1);
    PlayerData::Spins(spins);
    WallClock::Advance(-secondsAgo);
    PlayerData::SetTime(GameConstants::spinTimeKey, TimeManager::GetCurrentTime());
    WallClock::Advance(secondsAgo);
  }

  testing_support::TestWorld tw;
};

TEST_F(SpinScreen, AFirstVisitGivesFiveSpins) {
  Open();
  EXPECT_EQ(PlayerData::Spins(), 5);
  EXPECT_EQ(ButtonText(), "5");
  EXPECT_EQ(Text("Canvas/Spins/Count"), "5");
}

TEST_F(SpinScreen, TheClockGivesASpinBackEveryFiveMinutesUpToFive) {
  struct Case {
    int spins;
    int secondsAgo;
    int after;  // spins once the screen has checked
  };
  for (const Case c : {Case{0, 17 * 60, 3}, Case{0, 40 * 60, 5}, Case{7, 5 * 60, 5}, Case{7, 4 * 60, 5}}) {
    SCOPED_TRACE(std::to_string(c.spins) + " spins, " + std::to_string(c.secondsAgo) + " s");
    Stock(c.spins, c.secondsAgo);
    Open();
    EXPECT_EQ(PlayerData::Spins(), c.after);
  }
  // The countdown with none left, and the spin it ends in.
  Stock(0, 4 * 60 + 48);
  Open();
  EXPECT_EQ(ButtonText(), "00:00:12");
  tw.StepSeconds(12);
  EXPECT_EQ(ButtonText(), "1");
}

TEST_F(SpinScreen, ASpinIsPaidAtItsStartAndEndsOnItsPrizesSectorPayingIt) {
  Open();
  for (int spin = 0; spin < 4; ++spin) {
    SCOPED_TRACE(spin);
    const int coins = PlayerData::Coins(), spins = PlayerData::Spins();
    ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/SpinButton"));
    EXPECT_EQ(PlayerData::Spins(), spins - 1);
    SpinWheel& wheel = Wheel();
    ASSERT_TRUE(wheel.spinning);
    ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/SpinButton"));  // while it turns: nothing
    EXPECT_EQ(PlayerData::Spins(), spins - 1);
    const int prize = wheel.prize[static_cast<size_t>(wheel.itemNumber)];
    EXPECT_EQ(At("Burst")->Get<platform::ParticleSystem>()->firstBurstCount(), prize / 10 * 4);
    EXPECT_EQ(At("Burst/Sparkles")->Get<platform::ParticleSystem>()->firstBurstCount(), prize / 10 * 4);
    tw.StepSeconds(wheel.randomTime - 0.1);
    EXPECT_EQ(PlayerData::Coins(), coins);  // paid only when it stops
    tw.StepSeconds(0.2);
    EXPECT_FALSE(wheel.spinning);
    EXPECT_EQ(PlayerData::Coins(), coins + prize);
    EXPECT_TRUE(tw.log().Contains("Prise " + std::to_string(prize)));
    float angle = wheel.transform().eulerAngles().z;
    if (angle < 0) angle += 360;
    EXPECT_NEAR(angle, 45.0f * static_cast<float>(wheel.itemNumber), 0.01f);
  }
}

// A spin's prize is chosen before the wheel moves, and saved with the spend:
// a game killed while the wheel turned had spent the spin and saved no prize.
// While it turns the store holds it as in flight; when the wheel stops it is
// paid and the key goes. A player who leaves the screen mid-turn gets nothing
// for that spin, as the wheel's rule has it, and nothing stays in flight.
TEST_F(SpinScreen, ASpinsPrizeIsSavedWithItsSpendAndPaidWhenTheWheelStops) {
  struct Case {
    const char* what;
    bool leaveMidTurn;
  };
  for (const Case c : {Case{"the wheel stops", false}, Case{"the player leaves mid-turn", true}}) {
    SCOPED_TRACE(c.what);
    PlayerData::Coins(0);
    PlayerData::Spins(5);
    Open();
    ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/SpinButton"));
    const int prize = Wheel().prize[static_cast<size_t>(Wheel().itemNumber)];
    {
      auto other = platform::PreferencesStore::Open(tw.dataDir() + "/prefs.sqlite");  // what a restart would read
      EXPECT_EQ(other->GetInt("spins", -1), 4);
      EXPECT_EQ(other->GetInt(CoinsInFlight::kSpinInFlight, -1), prize);
    }
    tw.StepSeconds(0.3);
    ASSERT_TRUE(Wheel().spinning);
    if (c.leaveMidTurn) {
      ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/BackButton"));
      tw.StepSeconds(3.5);
      EXPECT_EQ(PlayerData::Coins(), 0);
      EXPECT_FALSE(tw.log().Contains("Prise "));
    } else {
      tw.StepSeconds(3.2);
      EXPECT_EQ(PlayerData::Coins(), prize);
      EXPECT_TRUE(tw.log().Contains("Prise " + std::to_string(prize)));
    }
    EXPECT_EQ(PlayerData::Spins(), 4);
    EXPECT_FALSE(platform::Prefs::HasKey(CoinsInFlight::kSpinInFlight));
    tw.log().Clear();
  }
}

TEST_F(SpinScreen, TheLastSpinMovesTheSpinRemindersAsksForAReviewAndThenTheDialogOpens) {
  Settings::isNotifications(true);
  Stock(1, 0);
  Open();
  SpinAndWait();
  auto& service = tw.world().Service<platform::NotificationService>();
  const int minutes[] = {30, 59, 90, 119};
  for (int id = 9; id <= 12; ++id) {
    auto n = service.Find(id);
    ASSERT_TRUE(n) << id;
    EXPECT_EQ(n->notification.intentData, "SpinReward_" + std::to_string(minutes[id - 9]) + "m");
    EXPECT_EQ(n->notification.text, "\U0001F381 Get exciting prizes\nSpin Now");
    EXPECT_NEAR(static_cast<double>(n->notification.fireTime.ToEpochSeconds() - WallClock::Now().ToEpochSeconds()),
                minutes[id - 9] * 60.0 - 3.1, 1.5);
  }
  EXPECT_EQ(tw.world().Service<platform::ReviewService>().requestCount(), 1);

  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/SpinButton"));
  EXPECT_TRUE(At("Canvas/InsuficientPanel")->activeSelf());
  EXPECT_EQ(Text("Canvas/InsuficientPanel/Box/Text"), "Insufficient spins");
  EXPECT_FALSE(At("Canvas/InsuficientPanel/Box/WatchVideoButton")->activeSelf());
  EXPECT_EQ(PlayerData::Spins(), 0);
  // Close, alone, stands in the dialog's middle.
  tw.StepFrames(1);
  EXPECT_NEAR(At("Canvas/InsuficientPanel/Box/CloseButton")->Get<platform::RectTransform>()->CanvasRect().center().x,
              At("Canvas/InsuficientPanel/Box")->Get<platform::RectTransform>()->CanvasRect().center().x, 1);
}

// Back pressed within the 0.1 s after the last spin: its reminders had been
// withdrawn and the call that posts them again went with the screen.
TEST_F(SpinScreen, LeavingJustAfterTheLastSpinStillPostsTheSpinReminders) {
  Settings::isNotifications(true);
  Stock(1, 0);
  Open();
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/SpinButton"));
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/BackButton"));
  tw.StepSeconds(0.5);
  auto& service = tw.world().Service<platform::NotificationService>();
  for (int id = 9; id <= 12; ++id) EXPECT_TRUE(service.Find(id)) << id;
}

// Two games on one save with one spin left: the other spends it while this
// one is tapped. The tap read "one left" before it took the store, so the
// wheel turned and paid for a spin the stock no longer held. A tap while the
// other holds the store is refused with one line; the next finds none left.
TEST_F(SpinScreen, TheLastSpinTheOtherGameIsSpendingIsNotSpentTwice) {
  Stock(1, 0);
  Open();
  {
    testing_support::AnotherGameWriting other(tw.dataDir() + "/prefs.sqlite",
                                              "UPDATE prefs SET value = 0 WHERE key = 'spins';", 300);
    ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/SpinButton"));
    EXPECT_FALSE(Wheel().spinning);
    const std::vector<std::string> said = tw.log().Texts();
    EXPECT_EQ(std::count(said.begin(), said.end(), std::string("Spin: saving is blocked, try again")), 1);
  }
  tw.StepSeconds(0.1);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/SpinButton"));
  EXPECT_FALSE(Wheel().spinning);
  EXPECT_EQ(PlayerData::Spins(), 0);
  EXPECT_TRUE(At("Canvas/InsuficientPanel")->activeSelf());
}

// Two games on one save, both on the wheel as five minutes end: the other
// gives the spin back and restarts the clock while this one checks. The
// check read the old stamp before it took the store, and gave the spin again.
TEST_F(SpinScreen, ASpinTheOtherGameIsGivingBackIsNotGivenTwice) {
  Stock(0, 5 * 60);
  const CustomTime now = TimeManager::GetCurrentTime();
  std::string restart = "UPDATE prefs SET value = 1 WHERE key = 'spins';";
  for (auto [suffix, value] : {std::pair{"_date", now.date},
                               {"_min", now.min},
                               {"_year", now.year},
                               {"_hour", now.hour},
                               {"_month", now.month},
                               {"_seconds", now.seconds}})
    restart += "UPDATE prefs SET value = " + std::to_string(value) + " WHERE key = 'SpinTime" + suffix + "';";
  tw.LoadScene("Spin");
  {
    testing_support::AnotherGameWriting other(tw.dataDir() + "/prefs.sqlite", restart, 300);
    tw.StepSeconds(0.1);  // the screen's first check: the store is held, so it waits
  }
  tw.StepSeconds(1.1);  // the next check
  EXPECT_EQ(PlayerData::Spins(), 1);
  EXPECT_EQ(ButtonText(), "1");
}

TEST_F(SpinScreen, AWatchedVideoGivesASpinWhenNoneIsLeft) {
  platform::ads::ScriptFill(platform::ads::Network::Both, true);
  platform::ads::ScriptOutcome(platform::ads::AdOutcome::Finish);
  Stock(0, 0);
  Open();
  tw.StepSeconds(1.5);  // the video loads
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/SpinButton"));
  EXPECT_EQ(Text("Canvas/InsuficientPanel/Box/Text"), "Insufficient spins,\nwatch video ad to get a spin");
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/InsuficientPanel/Box/WatchVideoButton"));
  tw.StepSeconds(1.5);
  EXPECT_EQ(PlayerData::Spins(), 1);
  EXPECT_EQ(ButtonText(), "1");
}

TEST_F(SpinScreen, TheSpaceKeyIsTheSpinButton) {
  Stock(1, 0);
  Open();
  platform::InputFeed::PressKey(platform::Key::Space);
  tw.StepFrames(1);
  EXPECT_TRUE(Wheel().spinning);
  EXPECT_EQ(PlayerData::Spins(), 0);
  // While the last spin turns, neither the key nor the button opens the "no
  // spins" dialog over the wheel: the player is waiting for the prize.
  platform::InputFeed::PressKey(platform::Key::Space);
  tw.StepFrames(1);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/SpinButton"));
  EXPECT_EQ(PlayerData::Spins(), 0);
  EXPECT_FALSE(At("Canvas/InsuficientPanel")->activeSelf());
  // Once it has stopped, the key opens the dialog as the button does.
  tw.StepSeconds(3.2);
  ASSERT_FALSE(Wheel().spinning);
  platform::InputFeed::PressKey(platform::Key::Space);
  tw.StepFrames(1);
  EXPECT_EQ(PlayerData::Spins(), 0);
  EXPECT_TRUE(At("Canvas/InsuficientPanel")->activeSelf());
}

TEST(SpinWheelOnItsOwn, TheSweepRunsFromWhereTheWheelRestsAndASmallPrizeBurstsNothing) {
  testing_support::TestWorld tw;
  SpinWheel* wheel = nullptr;
  platform::ParticleSystem* burst = nullptr;
  tw.world().Build([&] {
    platform::GameObject& o = platform::CreateObject("Wheel");
    o.transform().localEulerAngles({0, 0, 350});
    wheel = &o.Add<SpinWheel>();
    wheel->prize = {5};
    wheel->animationCurves = {platform::AnimationCurve::Linear(0, 0, 1, 1)};
    burst = &platform::CreateObject("Burst").Add<platform::ParticleSystem>();
    burst->firstBurstCount(30);
    wheel->particle_System = *burst;
  });
  tw.StepFrames(1);
  EXPECT_FLOAT_EQ(wheel->anglePerItem, 360);
  wheel->Spin();
  EXPECT_EQ(burst->firstBurstCount(), 0);
  EXPECT_EQ(wheel->itemNumber, 0);
  // Linear: after a quarter of the time a quarter of the sweep from 350 to the whole turns.
  const float sweep = static_cast<float>(wheel->randomTime) * 360 - 350;
  tw.StepSeconds(static_cast<double>(wheel->randomTime) / 4);
  float angle = wheel->transform().eulerAngles().z;
  float expected = std::fmod(350 + sweep / 4, 360.0f);
  if (angle < 0) angle += 360;
  EXPECT_NEAR(angle, expected, 2.0f);
  tw.StepSeconds(static_cast<double>(wheel->randomTime));
  EXPECT_EQ(PlayerData::Coins(), 5);
}

}  // namespace
