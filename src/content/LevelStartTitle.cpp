// LevelStartTitle: see LevelStartTitle.h. Counts only the seconds the run
// goes on, and hides while it waits (the start offer, a pause) or once it is
// decided, so it never covers a panel. Main thread.
#include "content/LevelStartTitle.h"

#include <algorithm>

#include "gameplay/GameManager.h"
#include "platform/core/Time.h"

namespace content {

const char* LevelStartTitle::KindLine(const std::string& kind) {
  if (kind == "battle") return "BATTLE: bring the base down!";
  if (kind == "rest") return "REST: an easy one";
  return "";
}

void LevelStartTitle::OnStart() {
  if (plate) plateAlpha_ = plate->color.a;
  if (theme) theme->text = GameManager::level().theme;
  if (kind) kind->text = KindLine(GameManager::level().kind);
}

void LevelStartTitle::EveryFrame() {
  // Out of the way of the start offer, the pause menu and the result panel.
  const bool hidden = GameManager::RunWaits() || GameManager::outcome != RunOutcome::Open ||
                      (resultPanel && resultPanel->activeInHierarchy());
  for (platform::Component* part :
       {static_cast<platform::Component*>(theme.get()), static_cast<platform::Component*>(kind.get()),
        static_cast<platform::Component*>(plate.get())})
    if (part && part->gameObject().activeSelf() == hidden) part->gameObject().SetActive(!hidden);
  if (hidden) return;
  shown_ += platform::Time::deltaTime();
  const float alpha = std::clamp((showSeconds - shown_) / std::max(fadeSeconds, 0.01f), 0.0f, 1.0f);
  for (platform::Text* t : {theme.get(), kind.get()})
    if (t) t->color.a = alpha;
  if (plate) plate->color.a = plateAlpha_ * alpha;
  if (shown_ >= showSeconds) gameObject().SetActive(false);
}

}  // namespace content
