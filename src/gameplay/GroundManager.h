// GroundManager: lays the level's track at start, one patch per frame along
// +z from the origin, closed by the finish patch.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

class GroundManager : public platform::Component {
 public:
  platform::Ref<platform::GameObject> PatchParent;
  platform::Prefab endPatch;
  std::vector<platform::Prefab> Patches;
  /// Length of one patch along +z, in metres.
  float patchLength = 11.0f;
  int changePatchAfterLevel = 3;
  int maxNumberOfPatches = 10;
  int unlockedPatch = 0;

  /// The level being played: the zero-based index under "SelectedLevel".
  int CurrentLevel() const;
  /// Patches for the current level: trunc((L + 1) * 1.2), clamped to 1..maxNumberOfPatches.
  int PatchPerLevel() const;

  void OnStart() override;

 private:
  platform::Routine BuildTrack();
};
