// LevelButtonCaption: see LevelButtonCaption.h. Rewrites the captions only
// when the number changes. Main thread.
#include "content/LevelButtonCaption.h"

#include <cstdlib>

#include "content/LevelPlan.h"
#include "content/LevelThemes.h"

namespace content {

void LevelButtonCaption::LateEveryFrame() {
  // A locked button hides its number, and so its captions under it.
  if (!number || number->text == shown_) return;
  shown_ = number->text;
  const int level = std::atoi(shown_.c_str());
  if (level < 1) return;
  const LevelPlan plan = PlanLevel(Tuning(), level - 1);
  if (theme) {
    theme->text = LevelThemes()[static_cast<size_t>(plan.theme)].name;
    theme->color = number->color;  // dark on the level to play, as its number is
  }
  if (kind) {
    kind->text = plan.kind == LevelKind::Battle ? "BATTLE" : plan.kind == LevelKind::Rest ? "REST" : "";
    kind->color = plan.kind == LevelKind::Battle ? platform::Color::Hex(0xff6b6b) : platform::Color::Hex(0x8ce99a);
  }
}

}  // namespace content
