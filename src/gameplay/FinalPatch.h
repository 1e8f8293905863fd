// FinalPatch: the finish patch; plays its win particles at every game win.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/media/ParticleSystem.h"

class FinalPatch : public platform::Component {
 public:
  std::vector<platform::Ref<platform::ParticleSystem>> winParticles;

  void GameWin();
  void OnActivation() override;
  void OnDeactivation() override;
};
