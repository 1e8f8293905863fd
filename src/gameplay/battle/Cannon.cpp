// Cannon: see Cannon.h.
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
