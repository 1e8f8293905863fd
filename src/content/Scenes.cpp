// Scenes: registers every scene builder with the World under its name.
// Main thread, before the first scene loads.
#include "content/Scenes.h"

#include "content/AdObject.h"
#include "content/BattleScene.h"
#include "content/CCPAScene.h"
#include "content/DailyRewardScene.h"
#include "content/DemoScene.h"
#include "content/GameScene.h"
#include "content/HelpScene.h"
#include "content/HomeScreenScene.h"
#include "content/LevelSelectionScene.h"
#include "content/PrivacyPolicyScene.h"
#include "content/RewardedVideoScene.h"
#include "content/SettingsScene.h"
#include "content/SkinSelectionScene.h"
#include "content/SpinScene.h"
#include "content/SplashScene.h"
#include "content/StoryScene.h"

namespace content {

const char* const kFirstScene = "Splash";

void RegisterScenes(platform::World& world) {
  world.RegisterScene(kFirstScene, BuildSplashScene);
  world.RegisterScene("HomeScreen", BuildHomeScreenScene);
  world.RegisterScene("LevelSelection", BuildLevelSelectionScene);
  world.RegisterScene("DailyReward", BuildDailyRewardScene);
  world.RegisterScene("Spin", BuildSpinScene);
  world.RegisterScene("SettingsScene", BuildSettingsScene);
  world.RegisterScene("SkinSelection", BuildSkinSelectionScene);
  world.RegisterScene("RewardedVideo", BuildRewardedVideoScene);
  world.RegisterScene("Story", BuildStoryScene);
  world.RegisterScene("Help", BuildHelpScene);
  world.RegisterScene("CCPAScene", BuildCCPAScene);
  world.RegisterScene("pp", BuildPrivacyPolicyScene);
  // A show of what the renderer draws; replaced by the game's scenes later.
  world.RegisterScene("Demo", BuildDemoScene);
  world.RegisterScene(kGameScene, BuildGameScene);
  // The battle stretch on its own, to watch the giants.
  world.RegisterScene("Battle", BuildBattleScene);
}

}  // namespace content
