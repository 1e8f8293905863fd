// SpinWheel: the prize wheel. A spin's end is drawn before the wheel moves
// (one to three whole turns plus the prize's sector); the wheel eases there
// along one of its curves and pays the sector's coins when it stops. The
// spend and its prize are saved together as the spin starts ("spinInFlight",
// CoinsInFlight): a game that closes while the wheel turns pays the prize as
// it goes, one that dies pays it at its next start; a player who leaves the
// screen while the wheel turns gets nothing for that spin. At a rotation of
// i × anglePerItem degrees about z it shows sector i under the pointer.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/media/AnimationCurve.h"
#include "platform/media/ParticleSystem.h"

class SpinWheel : public platform::Component {
 public:
  /// Coins of each sector, in sector order (at least one).
  std::vector<int> prize;
  /// Easing of a spin: the share of the sweep done at each share of its time.
  std::vector<platform::AnimationCurve> animationCurves;
  /// Its i-th child carries a text (Text or Text3D) showing prize[i].
  platform::Ref<platform::GameObject> textsParent;
  /// Played when a prize is paid; it and the systems beneath it burst by the prize.
  platform::Ref<platform::ParticleSystem> particle_System;

  bool spinning = false;
  float anglePerItem = 0;
  /// The current spin's seconds and whole turns.
  int randomTime = 0;
  /// The current spin's prize index.
  int itemNumber = 0;

  /// Spends a spin and starts the wheel, unless it is turning.
  void Spin();
  void OnStart() override;
  /// A spin still turning when the game closes is paid then; one whose
  /// screen the player left pays nothing (its saved prize is taken back).
  void OnDeactivation() override;

 private:
  /// Stops the wheel on the current spin's sector and pays its coins.
  void Stop(float restAngle);
  /// Turns the wheel for `time` seconds through `maxAngle` degrees.
  platform::Routine SpinTheWheel(float time, float maxAngle);
};
