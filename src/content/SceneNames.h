// SceneNames: the name of every scene the game registers, in one place, so
// that what names a scene (the registry, the sound desk, the app's first
// scene, the bots) need not include the scene's builder. The names are the
// ones the screens load by ("HomeScreen", "Game", ...). Values only.
#pragma once

namespace content {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kHomeScreenScene = "HomeScreen";
inline constexpr const char* kLevelSelectionScene = "LevelSelection";
inline constexpr const char* kDailyRewardScene = "DailyReward";
inline constexpr const char* kSpinScene = "Spin";
inline constexpr const char* kSettingsScene = "SettingsScene";
inline constexpr const char* kSkinSelectionScene = "SkinSelection";
inline constexpr const char* kRewardedVideoScene = "RewardedVideo";
inline constexpr const char* kStoryScene = "Story";
inline constexpr const char* kHelpScene = "Help";
inline constexpr const char* kCCPAScene = "CCPAScene";
inline constexpr const char* kPrivacyPolicyScene = "pp";
/// A show of what the renderer draws.
inline constexpr const char* kDemoScene = "Demo";
/// One level of the runner.
inline constexpr const char* kGameScene = "Game";
/// The battle stretch on its own, to watch the giants.
inline constexpr const char* kBattleScene = "Battle";

/// The scene the game starts in.
inline constexpr const char* kFirstScene = kSplashScene;

}  // namespace content
