// Every menu screen, as built by the game's own scenes, read the way a player
// sees it in the default portrait window, its landscape turn and a few other
// shapes (a 16:9 desktop window, a square one, an ultra-wide one, a tall
// phone): no two texts overlap, every text fits its box and its plate and is
// large enough to read, nothing leaves the screen, and no card or button
// comes within a few pixels of the window's edge. The player holds the most
// coins a balance can hold, so that the counters show their longest number.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "playerdata/GameConstants.h"
#include "playerdata/PlayerData.h"
#include "support/LayoutFacts.h"
#include "support/TestWorld.h"

namespace {

using testing_support::Describe;
using testing_support::LayoutFaults;
using testing_support::WindowSize;

/// A dialog or panel a screen shows later, with the longest message the game
/// writes into it.
struct Panel {
  const char* path;
  const char* message = nullptr;
};

struct Screen {
  const char* scene;
  /// Dialogs and panels the screen shows later, opened for the check.
  std::vector<Panel> open = {};
  /// What lies off screen on purpose (the pages beside the one shown).
  std::vector<std::string> skip = {};
};

const Screen kScreens[] = {
    {"Splash"},
    {"HomeScreen"},
    {"LevelSelection"},
    {"DailyReward", {{"Canvas/InsuficientPanel", "Next Reward Available In 03:59:59"}}},
    {"Spin", {{"Canvas/InsuficientPanel", "Insufficient spins,\nwatch video ad to get a spin"}}},
    {"SettingsScene"},
    {"SkinSelection",
     {{"Canvas/ConfirmationPanel", "Insufficient funds!\n watch video to get 100 coins"},
      {"Canvas/ConfirmationPanel", "Do you want to buy this Item in 5000 coins"}}},
    {"RewardedVideo"},
    {"Story", {{"Canvas/CutScenes/Continue"}}},
    {"Help"},
    {"CCPAScene"},
    {"pp"},
};

class MenuLayout : public ::testing::TestWithParam<WindowSize> {
 protected:
  testing_support::TestWorld tw;
  MenuLayout() { content::RegisterScenes(tw.world()); }

  std::vector<std::string> FaultsOf(const Screen& screen) {
    testing_support::SetWindowSize(GetParam());
    tw.LoadScene(screen.scene);
    tw.StepSeconds(1);  // past the screens' openings (fades, the level highlight, the sliders)
    const testing_support::LayoutRules rules{.skip = screen.skip, .minTextPixels = 16, .edgeMargin = 8};
    std::vector<std::string> faults = LayoutFaults(rules);
    for (const Panel& open : screen.open) {
      const std::string path = open.path;
      platform::GameObject* panel = platform::World::Get().FindByPath(path);
      if (!panel) {
        faults.push_back("no " + path);
        continue;
      }
      if (open.message)
        if (platform::GameObject* text = platform::World::Get().FindByPath(path + "/Box/Text"))
          text->Get<platform::Text>()->text = open.message;
      panel->SetActive(true);
      tw.StepFrames(1);
      // The dialog over the screen: only what it shows counts.
      for (const std::string& f : LayoutFaults(rules))
        if (f.rfind(path, 0) == 0) faults.push_back(f);
      panel->SetActive(false);
    }
    return faults;
  }
};

TEST_P(MenuLayout, EveryScreenReadsWithTheLargestBalance) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.scene);
    platform::Prefs::SetInt("coins", INT_MAX);
    platform::Prefs::SetInt("Level", PlayerData::kMaxLevel);
    const auto faults = FaultsOf(screen);
    EXPECT_TRUE(faults.empty()) << screen.scene << ":" << Describe(faults);
  }
}

// A stamp saved far ahead of the clock (the clock set back, or year 9999 edited
// in) once showed its whole wait on the button, 2912085.07:10:33, over the
// button's label and out of its plate.
TEST_P(MenuLayout, ACountdownFromAStampFarAheadFitsItsButton) {
  struct Timer {
    const char* scene;
    std::string stampKey;
    const char* label;
  };
  const Timer timers[] = {{"Spin", GameConstants::spinTimeKey, "Canvas/SpinButton/Label"},
                          {"DailyReward", GameConstants::DailyRewardTimeKey, "Canvas/ClaimButton/Label"}};
  for (const Timer& t : timers) {
    SCOPED_TRACE(t.scene);
    PlayerData::IsSpinsNotFirstTime(1);
    PlayerData::IsDailyNotFirstTime(1);
    PlayerData::Spins(0);
    PlayerData::AvilableDailyReward(0);
    PlayerData::SetTime(t.stampKey, CustomTime(9999, 12, 31, 23, 59, 59));
    const auto faults = FaultsOf({t.scene});
    EXPECT_TRUE(faults.empty()) << Describe(faults);
    platform::GameObject* label = platform::World::Get().FindByPath(t.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Get<platform::Text>()->text.size(), 8u) << label->Get<platform::Text>()->text;  // HH:MM:SS
  }
}

TEST(MenuTurn, EveryScreenLaysItselfOutAgainWhenTheWindowTurns) {
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.scene);
    testing_support::SetWindowSize(testing_support::kPortrait);
    tw.LoadScene(screen.scene);
    tw.StepSeconds(1);
    for (WindowSize turned : {testing_support::kLandscape, testing_support::kPortrait}) {
      testing_support::SetWindowSize(turned);
      tw.StepFrames(2);  // the frame that sees the new shape, and one to settle (grids arrange late)
      const auto faults = LayoutFaults({.skip = screen.skip, .minTextPixels = 16, .edgeMargin = 8});
      EXPECT_TRUE(faults.empty()) << screen.scene << " turned to " << turned.width << "x" << turned.height << ":"
                                  << Describe(faults);
    }
  }
}

TEST(MenuTurn, ATapInALandscapeWindowLandsOnTheButtonDrawnThere) {
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  testing_support::SetWindowSize(testing_support::kLandscape);
  tw.LoadScene("HomeScreen");
  tw.StepSeconds(1);
  const testing_support::LaidOut* settings = nullptr;
  const auto laidOut = testing_support::LayOut();
  for (const auto& e : laidOut)
    if (e.path == "Canvas/SettingsButton") settings = &e;
  ASSERT_NE(settings, nullptr);
  const platform::Vec2 at = settings->box.center();
  tw.Tap(at.x / static_cast<float>(testing_support::kLandscape.width),
         at.y / static_cast<float>(testing_support::kLandscape.height));
  tw.StepSeconds(1);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "SettingsScene");
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuLayout,
                         ::testing::Values(testing_support::kPortrait, testing_support::kLandscape,
                                           WindowSize{1280, 720}, WindowSize{1000, 1000}, WindowSize{2560, 1080},
                                           WindowSize{540, 1170}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
