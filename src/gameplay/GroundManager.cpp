// GroundManager: the track-laying routine, one patch a frame, for the
// level this run plays. Main thread.
#include "gameplay/GroundManager.h"

#include <algorithm>

#include "gameplay/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

using platform::Routine;
using platform::WaitFrame;

// Lays the level's track from a routine that OnStart launches. The level index plus levelOffset
// decides both how many patches are placed and which window of Patches the random draw may use,
// while patchOrder can override the draw at a given position. BuildTrack then sets the patches end
// to end along z and finishes with endPatch.
int GroundManager::CurrentLevel() const { return GameManager::level().index + levelOffset; }

int GroundManager::PatchPerLevel(int level) const {
  // Level 2 gives 3 * 1.2 = 3.6, cut to 3. The inner max keeps the clamp's bounds in order when
  // maxNumberOfPatches is below 1.
  int n = static_cast<int>(static_cast<float>(level + 1) * 1.2f);
  return std::clamp(n, 1, std::max(1, maxNumberOfPatches));
}

int GroundManager::PatchesInPlay() const {
  const int all = static_cast<int>(Patches.size());
  if (patchesAtStart <= 0) return all;
  const int level = CurrentLevel();
  const int unlocked = changePatchAfterLevel > 0 ? (level + 1) / changePatchAfterLevel : 0;
  // With patchesAtStart 4 and a new template every 3 levels, level 5 has 4 + 6 / 3 = 6 in play, if
  // Patches holds that many. An empty Patches gives 0.
  return std::clamp(patchesAtStart + unlocked, std::min(all, 1), all);
}

int GroundManager::OldestPatchInPlay() const {
  const int unlocked = PatchesInPlay();
  return patchesInPlayAtMost > 0 ? std::max(0, unlocked - patchesInPlayAtMost) : 0;
}

void GroundManager::OnStart() { StartRoutine(BuildTrack()); }

Routine GroundManager::BuildTrack() {
  const int level = CurrentLevel();
  unlockedPatch = changePatchAfterLevel != 0 ? (level + 1) / changePatchAfterLevel : 0;
  const int total = PatchPerLevel();
  // The parent is looked up at each placement: it may go away between frames.
  auto parent = [this]() -> platform::Transform* { return PatchParent ? &PatchParent->transform() : nullptr; };
  laidPatches.clear();
  int p = 0;
  for (int i = 0; i < total; ++i) {
    co_await WaitFrame();
    if (Patches.empty()) break;
    int r = platform::Random::Range(0, 100);
    const int oldest = OldestPatchInPlay();
    // The span is at least 1 because Patches is not empty here, so the modulo is defined. With
    // oldest 2, 6 unlocked and r 57, the draw is 2 + 57 % 4 = 3.
    const int drawn = oldest + r % (PatchesInPlay() - oldest);
    const int fixed = i < static_cast<int>(patchOrder.size()) ? patchOrder[static_cast<size_t>(i)] : -1;
    // An index outside Patches, such as -1, falls back to the draw; a valid one may lie outside
    // the level's window.
    const bool usable = fixed >= 0 && fixed < static_cast<int>(Patches.size());
    const platform::Prefab& patch = Patches[static_cast<size_t>(usable ? fixed : drawn)];
    platform::Instantiate(patch, {0, 0, patchLength * static_cast<float>(p)}, platform::Quat::identity(), parent());
    laidPatches.push_back(patch.name);
    ++p;
  }
  if (endPatch)
    platform::Instantiate(endPatch, {0, 0, patchLength * static_cast<float>(p)}, platform::Quat::identity(), parent());
}
