// The free-coins screen and the count badge.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdManager.h"
#include "content/Scenes.h"
#include "effects/ScaleBtnEffect.h"
#include "platform/core/World.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "playerdata/PlayerData.h"
#include "rewards/Avialability.h"
#include "rewards/RewadedScene.h"
#include "support/TestWorld.h"

using platform::UiSystem;

namespace {

// Drives the rewarded-video screen by button presses and stepped time, with ad networks whose fill
// and outcome are scripted. The constructor scripts a ready video that finishes, so a test only
// scripts again where it wants no fill or a skip. Open comes first, since Watch and Bar look up
// objects of the loaded scene.
class FreeCoins : public ::testing::Test {
 protected:
  FreeCoins() {
    content::RegisterScenes(tw.world());
    platform::ads::ScriptFill(platform::ads::Network::Both, true);
    platform::ads::ScriptOutcome(platform::ads::AdOutcome::Finish);
  }
  void Open() {
    tw.LoadScene("RewardedVideo");
    tw.StepSeconds(1.1);  // a video loads
  }
  static platform::GameObject* At(const std::string& path) { return platform::World::Get().FindByPath(path); }
  /// Watches one video to its end and returns what it paid.
  int Watch() {
    // The result is a difference, so coins from earlier videos don't count. The click uses
    // EXPECT_TRUE because gtest's ASSERT macros can't be used in a function that returns a value.
    const int before = PlayerData::Coins();
    EXPECT_TRUE(UiSystem::ClickButtonAtPath("Canvas/WatchButton"));
    tw.StepSeconds(2.1);  // paid at the next check, then a new video loads
    return PlayerData::Coins() - before;
  }
  static float Bar() { return At("Canvas/Progress/Fill")->Get<platform::Image>()->fillAmount(); }

  testing_support::TestWorld tw;
};

TEST_F(FreeCoins, EachVideoOfAVisitPaysFiftyMoreUpToTwoHundredFiftyThenFiftyAgain) {
  Open();
  EXPECT_FLOAT_EQ(Bar(), 0);
  // The bar shows the payout as a share of 250: 50 / 250 = 0.2 and 250 / 250 = 1.0. The sixth
  // video starts the cycle over, and the six payouts add up to the 800 checked below.
  const int pays[] = {50, 100, 150, 200, 250, 50};
  const float bars[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.2f};
  for (int n = 0; n < 6; ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(Watch(), pays[n]);
    EXPECT_NEAR(Bar(), bars[n], 1e-5);
  }
  EXPECT_EQ(PlayerData::Coins(), 800);
  EXPECT_EQ(At("Canvas/CoinText")->Get<platform::Text>()->text, "800");
}

TEST_F(FreeCoins, AVisitStartsAgainAtFiftyAndEveryCoinChangeVibrates) {
  Open();
  // Two videos move the next payout to 150, so the 50 expected after reopening proves that the
  // visit reset it.
  Watch();
  Watch();
  tw.LoadScene("HomeScreen");
  Open();
  auto& device = platform::World::Get().Service<platform::DeviceService>();
  // Read after the first visit's payouts, so their pulses stay out of the difference.
  const int before = device.vibrationCount();
  EXPECT_EQ(Watch(), 50);
  tw.StepSeconds(1.5);
  EXPECT_EQ(device.vibrationCount() - before, 1 + 5);  // the watch button's one pulse, the payout's five
}

TEST_F(FreeCoins, WithoutAReadyVideoTheNoticeShowsInsteadOfTheButton) {
  platform::ads::ScriptFill(platform::ads::Network::Both, false);
  Open();
  EXPECT_FALSE(At("Canvas/WatchButton")->activeSelf());
  EXPECT_TRUE(At("Canvas/NoVideo")->activeSelf());
  platform::ads::ScriptFill(platform::ads::Network::Both, true);
  // New fill is followed by an explicit load request, then time for the video to arrive.
  if (auto* ads = CoustomAdsScriptsByQZ::AdManager::Instance()) ads->LoadRewardedVideoAd();
  tw.StepSeconds(1.1);
  EXPECT_TRUE(At("Canvas/WatchButton")->activeSelf());
  EXPECT_FALSE(At("Canvas/NoVideo")->activeSelf());
  // A skipped video pays nothing and does not move the bar.
  platform::ads::ScriptOutcome(platform::ads::AdOutcome::Skip);
  // Watch still steps its full 2.1 s, so a late payout would show here.
  EXPECT_EQ(Watch(), 0);
  EXPECT_FLOAT_EQ(Bar(), 0);
}

TEST(CountBadge, ShowsAPositiveCountAndPulsesItsButtonOtherwiseHides) {
  struct Case {
    int count;
    bool shown;
  };
  for (const Case c : {Case{0, false}, Case{3, true}}) {
    SCOPED_TRACE(c.count);
    // A new world for each case keeps the objects of one count away from the next.
    testing_support::TestWorld tw;
    PlayerData::SetInt("spins", c.count);
    Avialability* badge = nullptr;
    platform::GameObject *dot = nullptr, *button = nullptr;
    // The badge's fields are all set inside Build, before the first frame is stepped.
    tw.world().Build([&] {
      button = &platform::CreateObject("Button");
      dot = &platform::CreateObject("Dot", &button->transform());
      platform::Text& text = platform::CreateObject("Count", &dot->transform()).Add<platform::Text>();
      badge = &button->Add<Avialability>();
      badge->Key = "spins";
      badge->OffItemOnUnavilable = {*dot};
      badge->text = text;
      badge->WhereToAdComponent = *button;
    });
    tw.StepFrames(1);
    EXPECT_EQ(dot->activeSelf(), c.shown);
    // The pulse is a component on the button, so a count of 0 must leave Get returning null.
    EXPECT_EQ(button->Get<ScaleBtnEffect>() != nullptr, c.shown);
    if (c.shown) {
      EXPECT_EQ(badge->text->text, "3");
    }
  }
}

}  // namespace
