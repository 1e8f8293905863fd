// SpinWheel: the draw of a spin's end, the turning routine along a curve and
// the pay. Depends on playerdata and platform/ui (labels). Main thread.
#include "rewards/SpinWheel.h"

#include <cmath>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
#include "playerdata/CoinsInFlight.h"
#include "playerdata/PlayerData.h"

// Spends a spin on a prize drawn in advance, turns the wheel to that prize's angle and pays its
// coins. OnStart has to run before Spin, since it sets anglePerItem. Spin leaves the draw in
// itemNumber, which the routine and Stop read later; the timed end and OnDeactivation both pay
// through Stop.
void SpinWheel::OnStart() {
  if (textsParent)
    for (size_t i = 0; i < prize.size() && i < static_cast<size_t>(textsParent->transform().childCount()); ++i) {
      platform::GameObject& label = textsParent->transform().GetChild(static_cast<int>(i)).gameObject();
      const std::string text = std::to_string(prize[i]);
      if (auto* t = label.Get<platform::Text>()) t->text = text;
      if (auto* t = label.Get<platform::Text3D>()) t->text = text;
    }
  spinning = false;
  // Whole degrees per sector, as the layout of the wheel's art assumes.
  anglePerItem = prize.empty() ? 0.0f : static_cast<float>(360 / static_cast<int>(prize.size()));
}

void SpinWheel::Spin() {
  if (spinning || prize.empty()) return;
  randomTime = platform::Random::Range(1, 4);
  itemNumber = platform::Random::Range(0, 100) % static_cast<int>(prize.size());
  {
    // The spend and the prize it buys, chosen before the wheel moves, are
    // saved together (joining the spin button's batch): a game that dies
    // while the wheel turns pays that prize at its next start.
    platform::PrefsTransaction spend;
    PlayerData::AddSpins(-1);
    CoinsInFlight::Promise(CoinsInFlight::kSpinInFlight, prize[static_cast<size_t>(itemNumber)]);
  }
  const float end = static_cast<float>(randomTime) * 360 + anglePerItem * static_cast<float>(itemNumber);
  StartRoutine("SpinTheWheel", SpinTheWheel(static_cast<float>(randomTime), end));
}

platform::Routine SpinWheel::SpinTheWheel(float time, float maxAngle) {
  spinning = true;
  float timer = 0;
  float startAngle = transform().eulerAngles().z;
  if (startAngle < 0) startAngle += 360;  // the engine's 0 up to 360
  // From a start of 90, an end of 855 leaves a sweep of 765.
  maxAngle -= startAngle;                 // now the sweep
  const int animationCurveNumber =
      animationCurves.empty() ? -1 : platform::Random::Range(0, static_cast<int>(animationCurves.size()));
  const int price = prize[static_cast<size_t>(itemNumber)];
  // The integer division comes first: a prize of 25 gives 2 * 4 = 8, one below 10 gives 0.
  if (particle_System)
    for (platform::ParticleSystem* ps : particle_System->gameObject().GetAllInChildren<platform::ParticleSystem>(true))
      ps->firstBurstCount(price / 10 * 4);
  while (timer < time) {
    float share = animationCurveNumber >= 0
                      ? animationCurves[static_cast<size_t>(animationCurveNumber)].Evaluate(timer / time)
                      : timer / time;
    transform().localEulerAngles({0, 0, startAngle + maxAngle * share});
    timer += platform::Time::deltaTime();
    co_await platform::WaitFrame{};
  }
  // The last frame drew a share for a timer still below the full time, so Stop sets the exact end.
  Stop(maxAngle + startAngle);
}

void SpinWheel::OnDeactivation() {
  if (!spinning) return;
  StopRoutine("SpinTheWheel");
  if (platform::World::Get().closing()) {
    // The game closes while the wheel turns: the spin was spent, and its
    // prize was fixed before the wheel moved; it is paid as the game goes.
    Stop(anglePerItem * static_cast<float>(itemNumber));
    return;
  }
  // The player left the screen while the wheel turned: that spin pays nothing.
  spinning = false;
  CoinsInFlight::Withdraw(CoinsInFlight::kSpinInFlight, prize[static_cast<size_t>(itemNumber)]);
}

void SpinWheel::Stop(float restAngle) {
  transform().localEulerAngles({0, 0, restAngle});
  spinning = false;
  const int price = prize[static_cast<size_t>(itemNumber)];
  if (particle_System && gameObject().activeInHierarchy()) particle_System->Play();
  platform::Log::Info("Prise " + std::to_string(price));
  CoinsInFlight::PayNowOrAsTheGameCloses(CoinsInFlight::kSpinInFlight, price,
                                         "Coins owed: the prize of a spin, " + platform::Format::Grouped(price) +
                                             " coins, waits for the next start: another program holds the saved game");
}
