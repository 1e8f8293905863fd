// From launch to a level: the splash, the hub, and its play button.
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "gameplay/GameManager.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace {

TEST(StartUp, TheSplashOpensTheHubAfterFiveSecondsAndPlayStartsTheNextLevel) {
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  platform::Prefs::SetInt("Level", 2);
  tw.LoadScene(content::kFirstScene);
  tw.StepSeconds(4.9);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), content::kFirstScene);
  tw.StepSeconds(0.2);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "HomeScreen");
  ASSERT_TRUE(platform::UiSystem::ClickButtonAtPath("Canvas/PlayButton"));
  tw.StepFrames(2);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Game");
  EXPECT_EQ(platform::Prefs::GetInt("SelectedLevel", -1), 2);
  EXPECT_EQ(GameManager::WinningThreshHold, 1000);
  GameManager::isControllerOn = false;
}

}  // namespace
