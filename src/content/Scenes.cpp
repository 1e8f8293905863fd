// Scenes: registers every scene builder with the World under its name, each
// preceded by the sound desk's choice of music for that scene.
// Main thread, before the first scene loads.
#include "content/Scenes.h"

#include "content/AdObject.h"
#include "content/BattleScene.h"
#include "content/CCPAScene.h"
#include "content/DailyRewardSceneBuilder.h"
#include "content/DemoScene.h"
#include "content/GameAudio.h"
#include "content/GameScene.h"
#include "content/HelpScene.h"
#include "content/HomeScreenScene.h"
#include "content/LevelSelectionScene.h"
#include "content/PrivacyPolicyScene.h"
#include "content/RewardedVideoScene.h"
#include "content/SceneNames.h"
#include "content/SettingsScene.h"
#include "content/SkinSelectionScene.h"
#include "content/SpinSceneBuilder.h"
#include "content/SplashScene.h"
#include "content/StoryScene.h"

namespace content {

namespace {

/// Registers `build` under `name`, the scene's music asked for first (the
/// persistent sound desk outlives the scene, so the music runs on across it).
void Register(platform::World& world, const std::string& name, void (*build)(platform::Scene&)) {
  world.RegisterScene(name, [name, build](platform::Scene& scene) {
    GameAudio::Ensure().PlayMusic(MusicForScene(name));
    build(scene);
  });
}

}  // namespace

void RegisterScenes(platform::World& world) {
  Register(world, kSplashScene, BuildSplashScene);
  Register(world, kHomeScreenScene, BuildHomeScreenScene);
  Register(world, kLevelSelectionScene, BuildLevelSelectionScene);
  Register(world, kDailyRewardScene, BuildDailyRewardScene);
  Register(world, kSpinScene, BuildSpinScene);
  Register(world, kSettingsScene, BuildSettingsScene);
  Register(world, kSkinSelectionScene, BuildSkinSelectionScene);
  Register(world, kRewardedVideoScene, BuildRewardedVideoScene);
  Register(world, kStoryScene, BuildStoryScene);
  Register(world, kHelpScene, BuildHelpScene);
  Register(world, kCCPAScene, BuildCCPAScene);
  Register(world, kPrivacyPolicyScene, BuildPrivacyPolicyScene);
  Register(world, kDemoScene, BuildDemoScene);
  Register(world, kGameScene, BuildGameScene);
  Register(world, kBattleScene, BuildBattleScene);
}

}  // namespace content
