// Cannon: the animator's press gating and the game over on an enemy's entry.
// Depends on PlayerController's press event, GameManager and the battle's
// Giant. Main thread.
#include "gameplay/battle/Cannon.h"

#include "gameplay/GameManager.h"
#include "gameplay/PlayerController.h"
#include "gameplay/battle/Giant.h"
#include "platform/physics/Collider.h"

void Cannon::OnActivation() {
  PlayerController::RegisterOnPressedChange(platform::Action<bool>(this, &Cannon::OnPressedChange));
}

void Cannon::OnDeactivation() {
  PlayerController::DeFRegisterOnPressedChange(platform::Action<bool>(this, &Cannon::OnPressedChange));
}

void Cannon::OnPressedChange(bool pressed) {
  if (anim) anim->enabled(pressed);
}

void Cannon::OnTriggerEntry(platform::Collider& other) {
  // The enemy stays where it is; each further one raises the event again.
  Giant* giant = Giant::Of(other);
  platform::GameObject& entering = giant ? giant->gameObject() : other.gameObject();
  if (entering.CompareTag("Enemy")) GameManager::CallGameOver();
}
