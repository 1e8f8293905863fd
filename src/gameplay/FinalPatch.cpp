// FinalPatch: plays the win particles on the game-win event, listened to
// while active. Main thread.
#include "gameplay/FinalPatch.h"

#include "gameplay/GameManager.h"

void FinalPatch::GameWin() {
  for (auto& ps : winParticles)
    if (ps) ps->Play();
}

void FinalPatch::OnActivation() { GameManager::RegisterOnGameWin(platform::Action<>(this, &FinalPatch::GameWin)); }

void FinalPatch::OnDeactivation() { GameManager::DeRegisterOnGameWin(platform::Action<>(this, &FinalPatch::GameWin)); }
