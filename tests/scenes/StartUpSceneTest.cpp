// From launch to the hub and out of it: the splash, the consent check, the
// consent and privacy screens, and the home screen's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "menus/CCPA.h"
#include "platform/core/World.h"
#include "platform/services/AdNetworks.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "playerdata/Settings.h"
#include "support/TestWorld.h"

using platform::Prefs;
using platform::SceneManager;
using platform::UiSystem;

namespace {

// Scenes are registered in the constructor because the tests load them by name. Each test gets its
// own world, so a setting is made before the scene that reads it is loaded.
class StartUp : public ::testing::Test {
 protected:
  StartUp() { content::RegisterScenes(tw.world()); }
  static std::string Scene() { return SceneManager::ActiveSceneName(); }
  // A failed ASSERT here leaves only this helper, and the test goes on to its own scene check. The
  // two frames let the click's scene change take effect before that check.
  void Click(const std::string& path) {
    ASSERT_TRUE(UiSystem::ClickButtonAtPath(path)) << path;
    tw.StepFrames(2);
  }
  // Counts the log lines that begin with this text, since rfind from position 0 can match only at
  // the start. The log keeps growing through a test, so callers compare the count before and after
  // an action.
  size_t Interstitials() {
    size_t n = 0;
    for (const auto& t : tw.log().Texts()) n += t.rfind("didDisplayInterstitial", 0) == 0;
    return n;
  }
  testing_support::TestWorld tw;
};

TEST_F(StartUp, AFreshInstallShowsTheSplashForFiveSecondsThenTheHub) {
  tw.LoadScene(content::kFirstScene);
  // Never a still picture: the coin turns, and the bar fills over the five seconds.
  auto* fill = platform::World::Get().FindByPath("Canvas/LoadingBar/Fill")->Get<platform::Image>();
  auto& coin = platform::World::Get().FindByPath("Canvas/Coin")->transform();
  std::vector<float> widths;
  // Each pass adds 1.25 s, so `at` is the total time since loading: at 2.5 s the bar should stand
  // at 2.5 / 5 = 0.5.
  for (double at : {1.25, 2.5, 3.75}) {
    tw.StepSeconds(1.25);
    EXPECT_NEAR(fill->fillAmount(), at / 5, 0.02) << at;
    widths.push_back(coin.localScale().x);
  }
  // The turn shows as a change in the coin's horizontal scale, so the three samples must differ by
  // more than 0.2.
  EXPECT_GT(*std::max_element(widths.begin(), widths.end()) - *std::min_element(widths.begin(), widths.end()), 0.2f);
  // Brings the total to 4.9 s, where the bar is due at 0.98 and the splash must still be up; the
  // next 0.2 s crosses the five-second mark.
  tw.StepSeconds(4.9 - 3.75);
  EXPECT_EQ(Scene(), content::kFirstScene);
  EXPECT_GT(fill->fillAmount(), 0.97f);
  tw.StepSeconds(0.2);
  EXPECT_EQ(Scene(), "HomeScreen");
  tw.StepSeconds(10);
  EXPECT_EQ(Scene(), "HomeScreen");
}

TEST_F(StartUp, WithConsentWithdrawnTheConsentScreenComesAtThreeSecondsAndAgreeingGoesHome) {
  Settings::isCCPA_GDPR(false);
  tw.LoadScene(content::kFirstScene);
  tw.StepSeconds(2.9);
  EXPECT_EQ(Scene(), content::kFirstScene);
  tw.StepSeconds(0.2);
  EXPECT_EQ(Scene(), "CCPAScene");
  // The total is now 6.1 s, past the five seconds at which a surviving splash timer would have
  // loaded the home screen.
  tw.StepSeconds(3);  // the splash's own timer went with its scene
  EXPECT_EQ(Scene(), "CCPAScene");
  Click("Canvas/TermsButton");
  EXPECT_EQ(Scene(), "CCPAScene");
  Click("Canvas/AgreeButton");
  EXPECT_TRUE(Settings::isCCPA_GDPR());
  EXPECT_EQ(Scene(), "HomeScreen");

  // The next start goes home after five seconds.
  tw.LoadScene(content::kFirstScene);
  tw.StepSeconds(5.1);
  EXPECT_EQ(Scene(), "HomeScreen");
}

TEST_F(StartUp, TheConsentScreenOpensTheSceneItNames) {
  Settings::isCCPA_GDPR(false);
  tw.LoadScene("CCPAScene");
  tw.StepFrames(1);
  // A target other than the home screen proves that the button follows this field and not a fixed
  // destination.
  platform::FindFirst<CCPA>()->NextSceneName = "SettingsScene";
  Click("Canvas/AgreeButton");
  EXPECT_TRUE(Settings::isCCPA_GDPR());
  EXPECT_EQ(Scene(), "SettingsScene");
}

TEST_F(StartUp, TheHomeScreenSendsAPlayerWithoutConsentToTheConsentScreen) {
  Settings::isCCPA_GDPR(false);
  tw.LoadScene("HomeScreen");
  tw.StepFrames(2);
  EXPECT_EQ(Scene(), "CCPAScene");
}

TEST_F(StartUp, EachHubButtonOpensItsScreenWithAnInterstitialOnlyWhereDue) {
  struct Case {
    const char* button;
    const char* scene;
    bool interstitial;
  };
  const Case cases[] = {
      {"Canvas/SpinButton", "Spin", true},
      {"Canvas/DailyButton", "DailyReward", true},
      {"Canvas/ShopButton", "SkinSelection", true},
      {"Canvas/SettingsButton", "SettingsScene", false},
      {"Canvas/FreeCoinsButton", "RewardedVideo", false},
      {"Canvas/PrivacyButton", "pp", false},
  };
  // With both networks filled, a count of zero means that the button asked for no interstitial,
  // not that none was available.
  platform::ads::ScriptFill(platform::ads::Network::Both, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    tw.LoadScene("HomeScreen");
    tw.StepSeconds(1);  // the ads loaded at the start are ready
    size_t before = Interstitials();
    Click(c.button);
    EXPECT_EQ(Scene(), c.scene);
    EXPECT_EQ(Interstitials() - before, c.interstitial ? 1u : 0u);
  }
}

TEST_F(StartUp, PlayLoadsTheLevelSelectionBehindTheBarAfterOneInterstitial) {
  platform::ads::ScriptFill(platform::ads::Network::Both, true);
  tw.LoadScene("HomeScreen");
  tw.StepSeconds(1);
  const size_t before = Interstitials();
  // Clicked directly because Click would step two frames, and the bar's first movement would go
  // unseen.
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/PlayButton"));
  const platform::Image* bar = platform::World::Get().FindByPath("Canvas/LoadingBar/Fill")->Get<platform::Image>();
  float highest = 0;
  // The scene is tested before each pass because `bar` belongs to the home screen and must not be
  // read once that scene is gone. The limit of 30 frames ends the loop if the load never
  // completes, and the scene check below then fails.
  for (int frame = 0; frame < 30 && Scene() == "HomeScreen"; ++frame) {
    highest = std::max(highest, bar->fillAmount());
    EXPECT_LT(bar->fillAmount(), 0.9f);
    tw.StepFrames(1);
  }
  EXPECT_GT(highest, 0);
  EXPECT_EQ(Scene(), "LevelSelection");
  EXPECT_EQ(Interstitials() - before, 1u);
}

TEST_F(StartUp, AgreeingToThePrivacyPolicyRecordsItAndGoesHomeEachTime) {
  // The second visit starts with the agreement already stored, and the button must still work and
  // lead home.
  for (int visit = 0; visit < 2; ++visit) {
    tw.LoadScene("pp");
    tw.StepFrames(1);
    Click("Canvas/AgreeButton");
    EXPECT_EQ(Prefs::GetInt("isPP", 0), 1);
    EXPECT_EQ(Scene(), "HomeScreen");
  }
}

}  // namespace
