// The hint in the level, played: it teaches at once on the first three
// levels and only after four idle seconds on later ones, turns from holding
// to steering at the first hold, ends at the first steer, and stays away
// while the run waits (paused).
#include <gtest/gtest.h>

#include <string>

#include "content/LevelHint.h"
#include "content/Scenes.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace {

using Step = content::LevelHint::Step;

class LevelHintScene : public ::testing::Test {
 protected:
  LevelHintScene() { content::RegisterScenes(tw.world()); }

  void Play(int levelNumber) {
    platform::Prefs::SetInt("Level", levelNumber - 1);
    platform::Prefs::SetInt("SelectedLevel", levelNumber - 1);
    tw.LoadScene("Game");
    tw.StepFrames(2);
  }
  platform::GameObject* Hint() { return platform::World::Get().FindByPath("Canvas/Hint"); }
  bool Shown() { return Hint()->activeInHierarchy(); }
  std::string Line() { return platform::World::Get().FindByPath("Canvas/Hint/Line")->Get<platform::Text>()->text; }
  Step StepNow() { return platform::FindFirst<content::LevelHint>()->step(); }

  testing_support::TestWorld tw;
};

TEST_F(LevelHintScene, TheFirstLevelsTeachHoldingThenSteeringAndStopAtTheFirstSteer) {
  for (int level : {1, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Play(level);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Line(), "Hold to walk");
    // The hand moves: it presses.
    const auto* hand = platform::World::Get().FindByPath("Canvas/Hint/Hand")->Get<platform::RectTransform>();
    const float y0 = hand->anchoredPosition.y;
    tw.StepSeconds(0.5);
    EXPECT_LT(hand->anchoredPosition.y, y0 - 10);
    tw.Hold(0.5f);
    tw.StepFrames(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Line(), "Move to steer");
    // Let go, it rests; a hold brings it back; a steer ends it for good.
    tw.Release();
    tw.StepFrames(2);
    EXPECT_FALSE(Shown());
    tw.Hold(0.5f);
    tw.StepFrames(2);
    EXPECT_TRUE(Shown());
    tw.Move(0.7f);
    tw.StepFrames(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(StepNow(), Step::Done);
    tw.Release();
    tw.StepSeconds(5);
    EXPECT_FALSE(Shown());
  }
}

TEST_F(LevelHintScene, ALaterLevelTeachesOnlyAPlayerWhoHasNotHeldForFourSeconds) {
  Play(4);
  tw.StepSeconds(3.8);
  EXPECT_FALSE(Shown());
  tw.StepSeconds(0.3);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Line(), "Hold to walk");
  // Paused, the run waits and nothing is taught; resumed, the hint is back.
  ASSERT_TRUE(platform::UiSystem::ClickButtonAtPath("Canvas/HUD/PauseButton"));
  tw.StepFrames(2);
  EXPECT_FALSE(Shown());
  ASSERT_TRUE(platform::UiSystem::ClickButtonAtPath("Canvas/PausePanel/ResumeButton"));
  tw.StepFrames(2);
  EXPECT_TRUE(Shown());

  // A player who holds in time is never taught.
  Play(4);
  tw.StepSeconds(1);
  tw.Hold(0.5f);
  tw.StepSeconds(6);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(StepNow(), Step::Done);
}

}  // namespace
