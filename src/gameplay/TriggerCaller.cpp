// TriggerCaller: the forwarding of trigger contacts. Main thread.
#include "gameplay/TriggerCaller.h"

void TriggerCaller::OnActivation() { playerBehavior = gameObject().GetInChildren<PlayerBehaviorController>(); }

void TriggerCaller::OnTriggerEntry(platform::Collider& other) {
  if (playerBehavior) playerBehavior->OnTriggerEntry(other);
}
