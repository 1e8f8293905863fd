// The ball shop, in the game's own scene.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "platform/core/World.h"
#include "platform/services/AdNetworks.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "playerdata/PlayerData.h"
#include "rewards/ConfirmationPanel.h"
#include "rewards/SkinSelection.h"
#include "support/StoreFaults.h"
#include "support/TestWorld.h"

using platform::UiSystem;

namespace {

class BallShop : public ::testing::Test {
 protected:
  BallShop() { content::RegisterScenes(tw.world()); }
  void Open(int coins) {
    PlayerData::Coins(coins);
    tw.LoadScene("SkinSelection");
    tw.StepFrames(1);
  }
  static platform::GameObject* At(const std::string& path) { return platform::World::Get().FindByPath(path); }
  static std::string Text(const std::string& path) { return At(path)->Get<platform::Text>()->text; }
  static std::string Label(int ball) {
    return Text("Canvas/Cards/Content/Ball" + std::to_string(ball) + "/BuyButton/Label");
  }
  void Press(int ball) {
    ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/Cards/Content/Ball" + std::to_string(ball) + "/BuyButton"));
  }
  static std::string Question() { return Text("Canvas/ConfirmationPanel/Box/Text"); }
  static bool DialogShown() { return At("Canvas/ConfirmationPanel")->activeSelf(); }

  testing_support::TestWorld tw;
};

TEST_F(BallShop, EntriesShowTheirBallAndTheFreeOneIsSelected) {
  Open(1234);
  EXPECT_EQ(Text("Canvas/CoinText"), "1,234");
  EXPECT_EQ(Text("Canvas/Cards/Content/Ball0/Name"), "Rubber");
  EXPECT_EQ(Text("Canvas/Cards/Content/Ball0/Weight"), "Weight : 1Kg");
  EXPECT_EQ(Text("Canvas/Cards/Content/Ball0/Bounce"), "Bounce : 0.8e");
  EXPECT_EQ(Text("Canvas/Cards/Content/Ball1/Weight"), "Weight : 0.5Kg");
  EXPECT_EQ(Label(0), "SELECTED");
  EXPECT_FALSE(At("Canvas/Cards/Content/Ball0/Owned")->activeSelf());  // free: never the owned mark
  EXPECT_EQ(Label(1), "BUY : 500");
  EXPECT_EQ(Label(3), "BUY : 1,500");
}

TEST_F(BallShop, BuyingWithExactlyThePriceLeavesNothingAndOwnsTheBallUnselected) {
  Open(500);
  Press(1);
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(Question(), "Do you want to buy this Item in 500 coins");
  EXPECT_EQ(Text("Canvas/ConfirmationPanel/Box/ConfirmButton/Label"), "YES");
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ConfirmationPanel/Box/ConfirmButton"));
  EXPECT_EQ(PlayerData::Coins(), 0);
  EXPECT_EQ(PlayerData::GetInt("Ball1", 0), 1);
  EXPECT_TRUE(At("Canvas/Cards/Content/Ball1/Owned")->activeSelf());
  EXPECT_EQ(Label(1), "SELECT");
  EXPECT_EQ(PlayerData::selectedSkin(), 0);
  EXPECT_EQ(Text("Canvas/CoinText"), "00");

  // Selecting relabels every entry at once and saves the ball's weight and bounce.
  Press(1);
  EXPECT_EQ(PlayerData::selectedSkin(), 1);
  EXPECT_EQ(Label(1), "SELECTED");
  EXPECT_EQ(Label(0), "SELECT");
  EXPECT_FLOAT_EQ(PlayerData::weight(), 0.5f);
  EXPECT_FLOAT_EQ(PlayerData::Bounciness(), 0.7f);
  // The selected ball's button goes to the level choice and changes nothing.
  Press(1);
  tw.StepFrames(2);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "LevelSelection");
  EXPECT_EQ(PlayerData::selectedSkin(), 1);
}

TEST_F(BallShop, TooFewCoinsOffersAVideoWhenOneIsReadyAndOnlySaysSoOtherwise) {
  Open(100);
  Press(2);
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(Question(), "Insufficient funds!\n you should earn some ");
  EXPECT_FALSE(At("Canvas/ConfirmationPanel/Box/ConfirmButton")->activeSelf());
  // Close, alone, stands in the dialog's middle.
  tw.StepFrames(1);
  EXPECT_NEAR(At("Canvas/ConfirmationPanel/Box/CloseButton")->Get<platform::RectTransform>()->CanvasRect().center().x,
              At("Canvas/ConfirmationPanel/Box")->Get<platform::RectTransform>()->CanvasRect().center().x, 1);

  platform::ads::ScriptFill(platform::ads::Network::Both, true);
  platform::ads::ScriptOutcome(platform::ads::AdOutcome::Finish);
  tw.LoadScene("SkinSelection");
  tw.StepSeconds(1);  // the video loads
  Press(2);
  EXPECT_EQ(Question(), "Insufficient funds!\n watch video to get 100 coins");
  EXPECT_EQ(Text("Canvas/ConfirmationPanel/Box/ConfirmButton/Label"), "WATCH AD");
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ConfirmationPanel/Box/ConfirmButton"));
  tw.StepSeconds(1);
  EXPECT_EQ(PlayerData::Coins(), 200);  // paid once
  EXPECT_EQ(PlayerData::GetInt("Ball2", 0), 0);
}

TEST_F(BallShop, TheLastDialogOpenedKeepsTheOnlyConfirmAction) {
  Open(10000);
  Press(1);
  Press(4);
  auto* confirm = At("Canvas/ConfirmationPanel/Box/ConfirmButton")->Get<platform::Button>();
  EXPECT_EQ(confirm->onClick.RuntimeCount(), 1u);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ConfirmationPanel/Box/ConfirmButton"));
  EXPECT_EQ(PlayerData::Coins(), 10000 - 2500);
  EXPECT_EQ(PlayerData::GetInt("Ball4", 0), 1);
  EXPECT_EQ(PlayerData::GetInt("Ball1", 0), 0);
  // The refreshed entry hears a change of selection once.
  Press(4);
  EXPECT_EQ(Label(4), "SELECTED");
}

// A purchase is one change of the store. The charge and the ball used to be
// two commits: when the second write failed (a full disk; a process killed
// between them), the coins were gone and the ball was not owned.
TEST_F(BallShop, APurchaseCutShortKeepsBothTheCoinsAndTheBallAsTheyWere) {
  Open(600);
  Press(1);
  testing_support::FailWritesOf(tw.dataDir() + "/prefs.sqlite", "Ball1");
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ConfirmationPanel/Box/ConfirmButton"));
  EXPECT_EQ(PlayerData::Coins(), 600);
  EXPECT_EQ(PlayerData::GetInt("Ball1", 0), 0);
  EXPECT_EQ(Text("Canvas/CoinText"), "600");
  EXPECT_EQ(Label(1), "BUY : 500");
}

// A second running game on the same store may buy the ball, or spend the
// coins, while this one's dialog is open. The confirm used to charge anyway:
// the ball twice, or on credit down to 0.
TEST_F(BallShop, AConfirmChecksAgainWhatAnotherRunningGameChanged) {
  struct Case {
    const char* what;
    void (*meanwhile)();
    int coins;  // after the confirm
    int owned;  // "Ball1" after the confirm
  };
  const Case cases[] = {
      {"the ball was bought", [] { PlayerData::SetInt("Ball1", 1); }, 600, 1},
      {"the coins were spent", [] { PlayerData::Coins(499); }, 499, 0},
      {"exactly the price is left", [] { PlayerData::Coins(500); }, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerData::SetInt("Ball1", 0);
    Open(600);
    Press(1);
    c.meanwhile();
    ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ConfirmationPanel/Box/ConfirmButton"));
    EXPECT_EQ(PlayerData::Coins(), c.coins);
    EXPECT_EQ(PlayerData::GetInt("Ball1", 0), c.owned);
  }
}

TEST_F(BallShop, BackGoesHomeAndPlayToTheLevelChoice) {
  Open(0);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/BackButton"));
  tw.StepFrames(2);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "HomeScreen");
  tw.LoadScene("SkinSelection");
  tw.StepFrames(1);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/NextButton"));
  tw.StepFrames(2);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "LevelSelection");
}

}  // namespace
