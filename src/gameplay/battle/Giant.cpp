// Giant: health as scale, the walk on activation and the settling of a
// contact between the two sides. Depends on platform/physics and platform/nav
// (through its object), on the battle's Spawner and on GameManager's run
// state (a waiting run holds it still). Main thread.
#include "gameplay/battle/Giant.h"

#include "gameplay/GameManager.h"
#include "gameplay/battle/Spawner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using platform::Collider;

Giant* Giant::Of(Collider& collider) {
  if (auto* g = collider.gameObject().Get<Giant>()) return g;
  platform::Rigidbody* body = collider.attachedRigidbody();
  return body ? body->gameObject().Get<Giant>() : nullptr;
}

void Giant::OnCreation() {
  nav = Get<platform::NavAgent>();
  // The agent asks the run itself before each step: a hundred thousand giants
  // each telling their agent every frame cost more than the walk.
  if (nav) nav->holdWhile = &GameManager::RunWaits;
}

void Giant::OnActivation() {
  if (pool) pool->GiantOut();
  if (nav && destination) nav->SetDestination(destination->transform().position());
}

void Giant::OnDeactivation() {
  if (pool) pool->GiantIdle(poolIndex);
}

void Giant::OnTriggerEntry(Collider& other) {
  if (gameObject().CompareTag("Enemy")) return;
  Giant* enemy = Of(other);
  if (!enemy || !enemy->gameObject().CompareTag("Enemy")) return;
  // Both giants of a contact lose health, the enemy first.
  enemy->TakeHit();
  TakeHit();
}

void Giant::TakeHit() {
  health -= 50;
  if (health >= 101) {
    float s = static_cast<float>(health);
    transform().localScale({s, s, s});
  } else {
    gameObject().SetActive(false);  // back into its spawner's pool
  }
}
