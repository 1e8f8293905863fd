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
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Texture.h"
#include "platform/ui/RectTransform.h"

class Haptics;

namespace LevelSelection {

class Item;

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
  /// Scrolls the grid, once it is laid out, so that the level to play shows.
  platform::Routine ShowCurrentLevel();
  platform::Ref<platform::RectTransform> currentButton_;
  platform::Ref<Haptics> haptics;
};

}  // namespace LevelSelection
