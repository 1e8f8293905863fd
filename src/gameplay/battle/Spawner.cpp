// Spawner: its giant pool (an ordered set of idle indices), the copies made
// from the template and the enemy side's big-giant count. Depends on
// platform/core and the battle's Giant. Main thread.
#include "gameplay/battle/Spawner.h"

#include "gameplay/battle/Giant.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

using platform::GameObject;
using platform::Vec3;

void Spawner::OnCreation() {
  giants.clear();
  idle.clear();
  out = 0;
}

void Spawner::OnStart() { giantCount = BigGiantAfter; }

void Spawner::SpawnObject() {
  Vec3 at = cannonSpawnPoint ? cannonSpawnPoint->transform().position() : transform().position();
  SpawnObject(false, at, giantRotation, kNoGate);
}

void Spawner::SpawnObject(bool canMakeBig, Vec3 position, Vec3 rot, int id) {
  GameObject* made = getGiant();
  if (!made) return;
  GameObject& object = *made;
  Giant* giant = object.Get<Giant>();
  if (!giant) {
    // Content fault: the template has no Giant. Leave the copy pooled and idle.
    platform::Log::Error("Spawner: template \"" + smallGaint.name + "\" has no Giant");
    return;
  }
  platform::Transform& t = object.transform();
  t.position(position);
  t.eulerAngles(rot);
  t.localScale({100, 100, 100});
  giant->destination = target;
  giant->health = 100;
  giant->multiList.clear();
  giant->multiList.push_back(id);
  if (isEnenmy) {
    giantCount -= 1;
    if (giantCount < 0) {
      giantCount = BigGiantAfter;
      MakeGiantBig(*giant);
    }
  }
  if (canMakeBig) MakeGiantBig(*giant);
  object.SetActive(true);  // fully set up first: activation starts the walk
}

void Spawner::SpawnObject(GameObject*, int multi, Vec3 position, Vec3 rot, bool isBig, int id) {
  for (int i = 0; i < multi; ++i) SpawnObject(isBig, position, rot, id);
}

void Spawner::MakeGiantBig(Giant& giant) {
  giant.transform().localScale({300, 300, 300});
  giant.health = 300;
}

GameObject* Spawner::getGiant() {
  // The first giant in pool order that is not active in the scene.
  while (!idle.empty()) {
    size_t index = *idle.begin();
    idle.erase(idle.begin());
    GameObject* g = index < giants.size() ? giants[index].get() : nullptr;
    if (g && !g->activeInHierarchy()) return g;
  }
  if (!smallGaint) {
    platform::Log::Error("Spawner: no giant template on " + gameObject().name());
    return nullptr;
  }
  GameObject& copy = platform::Instantiate(smallGaint);
  // A template that does not build its root inactive would start walking
  // before it is set up; park it until SpawnObject activates it.
  if (copy.activeSelf()) copy.SetActive(false);
  if (auto* giant = copy.Get<Giant>()) {
    giant->pool = this;
    giant->poolIndex = giants.size();
  }
  giants.push_back(copy);
  return &copy;
}
