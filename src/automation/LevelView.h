// LevelView: what a player sees of the level scene at one moment, gathered by
// one query a frame: the character, the pick-ups in the camera's view ahead of
// it, and which of the level's panels are up. The bots decide from it alone.
// Reads the level's components (a World's pick-up list, the player
// controller, the main camera) and the paths of the level's UI, as
// content/GameHud lays them out. Main thread only.
#pragma once

#include <vector>

#include "platform/core/Math.h"

/// The level's buttons a player presses, by path from the scene root.
namespace level_paths {
inline constexpr const char* kResultPanel = "Canvas/CompletePanel";
inline constexpr const char* kCollect = "Canvas/CompletePanel/Body/CollectButton";
inline constexpr const char* kNoThanks = "Canvas/CompletePanel/Body/RvButtons/NoThanksButton";
inline constexpr const char* kStartOffer = "Canvas/StartOffer/RvButton";
inline constexpr const char* kJustPlay = "Canvas/StartOffer/RvButton/PlayButton";
}  // namespace level_paths

struct LevelView {
  /// One pick-up on screen: where it is, and whether it is money or junk.
  struct Pickup {
    platform::Vec3 at;
    bool money = false;
  };
  /// Game seconds when it was seen.
  double time = 0;
  /// A character walks a track under a camera; without, none of the below is seen.
  bool hasCharacter = false;
  platform::Vec3 character;
  /// In creation order (the order of the track), within the sight distance asked for.
  std::vector<Pickup> pickups;
  bool startOfferShown = false;
  bool resultShown = false;
  /// On the result panel: Collect shows (else the video's No thanks does).
  bool collectShown = false;
};

/// The level as it is now. `sightDistance`: metres ahead of the character
/// whose pick-ups count; 0 looks at none (a bot that does not steer).
LevelView LookAtLevel(float sightDistance);
