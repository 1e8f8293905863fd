// multiplaier: the gate's factor, its label, the copies a first pass brings
// and the delete gate. Depends on the battle's Cannon, Giant and Spawner and
// on platform/media for its look. Main thread.
#include "gameplay/battle/multiplaier.h"

#include <algorithm>
#include <string>

#include "gameplay/battle/Cannon.h"
#include "gameplay/battle/Giant.h"
#include "gameplay/battle/Spawner.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/media/MeshRenderer.h"

void multiplaier::OnStart() {
  numberToMul = platform::Random::Range(2, 9);
  if (Cannon* cannon = platform::FindFirst<Cannon>()) spawner = cannon->Get<Spawner>();
  if (!spawner)
    platform::Log::Warning("multiplaier: no cannon with a Spawner in the scene; gate " + std::to_string(id) +
                           " makes no copies");
  // The label is built whole and moved in: GCC 12 at -O3 reports a false -Wrestrict when a short
  // literal is assigned or prepended to the string in place.
  if (text) text->text = std::string(1, 'X').append(std::to_string(numberToMul + 1));
  if (canDelete) {
    if (text) text->gameObject().SetActive(false);
    if (auto* renderer = Get<platform::MeshRenderer>())
      renderer->material.color = platform::Color(0.5294118f, 0.01960783f, 0.02724437f, 0.7372549f);
  }
}

void multiplaier::OnTriggerEntry(platform::Collider& other) {
  Giant* giant = Giant::Of(other);
  if (!giant || !giant->gameObject().CompareTag("MyGiant")) return;
  if (canDelete) {
    giant->gameObject().SetActive(false);
    return;
  }
  auto& used = giant->multiList;
  if (std::find(used.begin(), used.end(), id) != used.end()) return;  // each gate once per giant
  used.push_back(id);
  if (!spawner) return;
  int health = giant->health;
  platform::Vec3 rot = giant->transform().eulerAngles();
  platform::Vec3 at = spawnerPose ? spawnerPose->transform().position() : transform().position();
  for (int i = 0; i < numberToMul; ++i) spawner->SpawnObject(health > 100, at, rot, id);
}
