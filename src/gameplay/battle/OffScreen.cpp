// OffScreen: takes what enters its 2D trigger out of play. Depends on
// platform/physics (2D) and the battle's ball. Main thread.
#include "gameplay/battle/OffScreen.h"

#include "gameplay/battle/ball.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

void OffScreen::OnTriggerEntry2D(platform::Collider2D& other) {
  platform::GameObject& entering = other.gameObject();
  entering.SetActive(false);
  platform::Transform& t = entering.transform();
  if (t.parent()) t.SetSiblingIndex(t.parent()->childCount() - 1);
  if (auto* b = entering.Get<ball>()) b->TriggerIds.clear();
}
