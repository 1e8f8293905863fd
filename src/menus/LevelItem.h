// LevelSelection::Item: a level button of the level selection screen and its
// parts.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace LevelSelection {

/// A level button's place and parts: its sibling position, its container's,
/// and its six children.
struct Item_Info {
  int ItemIndex = 0;
  int parentIndex = 0;
  platform::Ref<platform::GameObject> levelClearBg;
  platform::Ref<platform::GameObject> levelActiveBg;
  platform::Ref<platform::GameObject> levelUnActiveBg;
  platform::Ref<platform::GameObject> levelLockOverlay;
  platform::Ref<platform::GameObject> levelText;
  platform::Ref<platform::GameObject> levelStars;
};

/// On a level button. Its children, in order: the cleared background (with
/// the button used when cleared), the current background (with the button
/// used when current), the locked background, the number text, the lock and
/// the stars image.
class Item : public platform::Component {
 public:
  Item_Info info;
  void FillData();
  /// FillData after 0, 1 or 2 seconds, drawn at random.
  void OnCreation() override;
};

}  // namespace LevelSelection
