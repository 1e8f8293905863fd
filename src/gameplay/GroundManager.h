// GroundManager: lays the level's track at start, one patch per frame along
// +z from the origin, closed by the finish patch.
#pragma once

#include <string>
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
  /// Added to the level being played to give the level the patch count works
  /// with: the scene's way to make the first tracks longer than one patch.
  int levelOffset = 0;
  /// Templates of `Patches` (from the first) drawn from before any is
  /// unlocked; each step of unlockedPatch adds the next one. 0 draws from all
  /// of them at every level.
  int patchesAtStart = 0;
  /// The most templates a track draws from: once more are unlocked, the
  /// oldest (easiest) leave the draw as newer ones come in, so that a late
  /// track is made of the late templates. 0 keeps every unlocked one.
  int patchesInPlayAtMost = 0;
  /// The templates of `Patches` laid first, one per patch from the start,
  /// in place of drawn ones; -1 draws that patch as usual. Content uses it
  /// to put a level's own new piece early in its track.
  std::vector<int> patchOrder;
  /// The names of the templates laid so far, in order along the track (the
  /// finish patch not counted).
  std::vector<std::string> laidPatches;

  /// The level the track is laid for: the zero-based index of the level this
  /// run plays plus levelOffset.
  int CurrentLevel() const;
  /// Patches for the current level: trunc((L + 1) * 1.2), clamped to 1..maxNumberOfPatches.
  int PatchPerLevel() const { return PatchPerLevel(CurrentLevel()); }
  /// The same for the track level `level` (a level index plus levelOffset),
  /// for a scene that sizes what lies beside the track before the run starts.
  int PatchPerLevel(int level) const;
  /// How many templates, from the first of `Patches`, the current level has unlocked.
  int PatchesInPlay() const;
  /// The first template the current level draws from: it draws from this one
  /// to the last unlocked.
  int OldestPatchInPlay() const;

  void OnStart() override;

 private:
  platform::Routine BuildTrack();
};
