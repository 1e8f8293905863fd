// Scenes: registers every scene builder with the World under its name, each
// preceded by the sound desk's choice of music for that scene.
// Main thread, before the first scene loads.
#include "content/Scenes.h"

#include "content/AdObject.h"
#include "content/BattleScene.h"
#include "content/CCPAScene.h"
#include "content/DailyRewardScene.h"
#include "content/DemoScene.h"
#include "content/GameAudio.h"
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
  Register(world, kFirstScene, BuildSplashScene);
  Register(world, "HomeScreen", BuildHomeScreenScene);
  Register(world, "LevelSelection", BuildLevelSelectionScene);
  Register(world, "DailyReward", BuildDailyRewardScene);
  Register(world, "Spin", BuildSpinScene);
  Register(world, "SettingsScene", BuildSettingsScene);
  Register(world, "SkinSelection", BuildSkinSelectionScene);
  Register(world, "RewardedVideo", BuildRewardedVideoScene);
  Register(world, "Story", BuildStoryScene);
  Register(world, "Help", BuildHelpScene);
  Register(world, "CCPAScene", BuildCCPAScene);
  Register(world, "pp", BuildPrivacyPolicyScene);
  // A show of what the renderer draws; replaced by the game's scenes later.
  Register(world, "Demo", BuildDemoScene);
  Register(world, kGameScene, BuildGameScene);
  // The battle stretch on its own, to watch the giants.
  Register(world, "Battle", BuildBattleScene);
}

}  // namespace content
