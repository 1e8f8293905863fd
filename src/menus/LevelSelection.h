// The level selection screen: one button per level, cleared (number and
// stars), current (highlighted) or locked, rebuilt from the saved progress
// ("Level") on every visit. Choosing a cleared or the current level saves its
// index under "SelectedLevel" and starts it. The screen grows with the
// progress by copying a button template into its first container.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Texture.h"

class Haptics;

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

/// Describes a container of level buttons; read by nothing else.
class Page : public platform::Component {
 public:
  int pageIndex = 0;
  int rowsHave = 0;
  int totalItems = 0;
  void OnCreation() override;
};

/// Describes a row of a container; read by nothing else.
class Row : public platform::Component {
 public:
  int rowIndex = 0;
  int itemsHave = 0;
  void OnCreation() override;
};

class LevelSelection : public platform::Component {
 public:
  /// Star pictures by number of stars: 0, 1 and 2.
  std::vector<std::shared_ptr<platform::Sprite>> starsSprites;
  /// Its children are the containers; theirs are the level buttons.
  platform::Ref<platform::GameObject> pageParent;
  /// The highlight moved onto the current level's button.
  platform::Ref<platform::GameObject> btnEffect;
  platform::Ref<platform::AudioSource> clickLvl;
  /// A level button, copied into the first container when the progress
  /// outgrows the buttons the scene starts with.
  platform::Prefab itemPrefab;

  void OnLevelBtnClick(Item* level, int index);
  void BackBtnClick();

  void OnActivation() override;
  void OnStart() override;

 private:
  void SetUpButton(platform::GameObject& button, int n, int progress);
  platform::Ref<Haptics> haptics;
};

}  // namespace LevelSelection
