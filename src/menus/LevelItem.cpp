// LevelSelection::Item: finds its parts, at a random moment soon after it
// is made. Depends on platform/core. Main thread.
#include "menus/LevelItem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

using platform::GameObject;
using platform::Transform;

namespace LevelSelection {

void Item::OnCreation() {
  Invoke("FillData", static_cast<float>(platform::Random::Range(0, 3)), [this] { FillData(); });
}

void Item::FillData() {
  Transform& t = transform();
  info.ItemIndex = t.GetSiblingIndex();
  info.parentIndex = t.parent() ? t.parent()->GetSiblingIndex() : 0;
  auto child = [&t](int i) {
    return platform::Ref<GameObject>(i < t.childCount() ? &t.GetChild(i).gameObject() : nullptr);
  };
  info.levelClearBg = child(0);
  info.levelActiveBg = child(1);
  info.levelUnActiveBg = child(2);
  info.levelText = child(3);
  info.levelLockOverlay = child(4);
  info.levelStars = child(5);
}

}  // namespace LevelSelection
