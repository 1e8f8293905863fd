// BaseHealthLabel: a number over the enemy base showing the health it has
// left, redrawn from AnemySpawner's healthReduce event. Content-only; the
// level's own HUD draws the real health bar.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text3D.h"

class AnemySpawner;

namespace content {

class BaseHealthLabel : public platform::Component {
 public:
  platform::Ref<AnemySpawner> base;
  platform::Ref<platform::Text3D> label;

  void OnActivation() override;
  void OnDeactivation() override;
  void OnStart() override;
  void OnHealthReduce(int maxHealth, int health);
};

}  // namespace content
