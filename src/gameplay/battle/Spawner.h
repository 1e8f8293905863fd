// Spawner: makes giants for one side from a template and keeps every giant it
// made in a pool; a giant goes back to the pool by being deactivated and is
// reused before a new copy is made. The enemy side's spawner also makes every
// (BigGiantAfter + 1)th giant big. The cannon's spawner is fired by its
// animation clip (scene content) and by the gates. Main thread only.
#pragma once

#include <set>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

class Giant;

class Spawner : public platform::Component {
 public:
  /// The giant this spawner copies; its root is built inactive.
  platform::Prefab smallGaint;
  /// Where SpawnObject() places new giants.
  platform::Ref<platform::GameObject> cannonSpawnPoint;
  /// Euler degrees of the giants SpawnObject() makes.
  platform::Vec3 giantRotation{};
  /// The destination of every giant of this spawner.
  platform::Ref<platform::GameObject> target;
  /// Small giants between two big ones (enemy side only).
  int BigGiantAfter = 5;
  /// True on the enemy base's spawner: switches the big-giant countdown on.
  bool isEnenmy = false;

  /// Gate id that no gate carries: giants from the spawn point may use every gate.
  static constexpr int kNoGate = 2147483647;

  /// One small giant at the spawn point (the countdown may still make it big).
  void SpawnObject();
  /// One giant at `position` (metres) turned by `rot` (Euler degrees), having used gate `id`.
  void SpawnObject(bool canMakeBig, platform::Vec3 position, platform::Vec3 rot, int id);
  /// `multi` giants as above; `obj` is not used.
  void SpawnObject(platform::GameObject* obj, int multi, platform::Vec3 position, platform::Vec3 rot, bool isBig,
                   int id);
  /// Scale and health 300.
  void MakeGiantBig(Giant& giant);

  /// Every giant made so far, active or pooled (for tests and benchmarks).
  const std::vector<platform::Ref<platform::GameObject>>& pool() const { return giants; }

  /// Called by a pooled giant that stopped being active: a candidate for reuse.
  void GiantIdle(size_t index) {
    idle.insert(index);
    if (out > 0) --out;
  }
  /// Called by a pooled giant that became active.
  void GiantOut() { ++out; }
  /// Giants of this pool active now, without a walk of the pool.
  size_t activeGiants() const { return out; }

  void OnCreation() override;
  void OnStart() override;

 private:
  /// The first pooled giant not active in the scene, else a new copy;
  /// nullptr (and an error line) when there is no template.
  platform::GameObject* getGiant();

  std::vector<platform::Ref<platform::GameObject>> giants;
  // Pool indices of giants that went idle, lowest first, so that the first
  // free giant in pool order is found without walking the whole pool. An
  // entry is checked when taken (the giant may be active again).
  std::set<size_t> idle;
  int giantCount = 0;
  size_t out = 0;
};
