// Every menu screen, as built by the game's own scenes, read the way a player
// sees it in a portrait and in a landscape window: no two texts overlap,
// every text fits its box and its plate and is large enough to read,
// nothing leaves the screen. The
// player holds the most coins a balance can hold, so that the counters show
// their longest number.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "playerdata/PlayerData.h"
#include "support/LayoutFacts.h"
#include "support/TestWorld.h"

namespace {

using testing_support::Describe;
using testing_support::LayoutFaults;
using testing_support::WindowSize;

struct Screen {
  const char* scene;
  /// Dialogs and panels the screen shows later, opened for the check.
  std::vector<const char*> open = {};
  /// What lies off screen on purpose (the pages beside the one shown).
  std::vector<std::string> skip = {};
};

const Screen kScreens[] = {
    {"Splash"},
    {"HomeScreen"},
    {"LevelSelection"},
    {"DailyReward", {"Canvas/InsuficientPanel"}},
    {"Spin", {"Canvas/InsuficientPanel"}},
    {"SettingsScene"},
    {"SkinSelection", {"Canvas/ConfirmationPanel"}},
    {"RewardedVideo"},
    {"Story", {"Canvas/CutScenes/Continue"}},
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
    const testing_support::LayoutRules rules{.skip = screen.skip, .minTextPixels = 16};
    std::vector<std::string> faults = LayoutFaults(rules);
    for (const char* path : screen.open) {
      platform::GameObject* panel = platform::World::Get().FindByPath(path);
      if (!panel) {
        faults.push_back(std::string("no ") + path);
        continue;
      }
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
      const auto faults = LayoutFaults({.skip = screen.skip, .minTextPixels = 16});
      EXPECT_TRUE(faults.empty()) << screen.scene << " turned to " << turned.width << "x" << turned.height << ":"
                                  << Describe(faults);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuLayout,
                         ::testing::Values(testing_support::kPortrait, testing_support::kLandscape),
                         [](const auto& info) {
                           return info.param.width > info.param.height ? "Landscape" : "Portrait";
                         });

}  // namespace
