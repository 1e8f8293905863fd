// BaseHealthLabel: the "health / max" number over the enemy base, redrawn
// from AnemySpawner's healthReduce event while active. Depends on gameplay's
// battle. Main thread.
#include "content/BaseHealthLabel.h"

#include <algorithm>
#include <string>

#include "gameplay/battle/AnemySpawner.h"

namespace content {

void BaseHealthLabel::OnActivation() { AnemySpawner::healthReduce.Add({this, &BaseHealthLabel::OnHealthReduce}); }

void BaseHealthLabel::OnDeactivation() { AnemySpawner::healthReduce.Remove({this, &BaseHealthLabel::OnHealthReduce}); }

void BaseHealthLabel::OnStart() {
  if (base) OnHealthReduce(base->maxHealth, base->maxHealth);
}

void BaseHealthLabel::OnHealthReduce(int maxHealth, int health) {
  if (label) label->text = std::to_string(std::max(health, 0)) + " / " + std::to_string(maxHealth);
}

}  // namespace content
