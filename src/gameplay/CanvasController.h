// CanvasController: the level's HUD: level number, coin counter, enemy
// health bar and the buttons (pause, resume, replay, next, home, back); it
// presses its child "PauseButton" when the window loses the focus.
#pragma once

#include "gameplay/GameCompleteUIPanel.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Haptics;

class CanvasController : public platform::Component {
 public:
  platform::Ref<platform::Text> scoreText;
  platform::Ref<platform::Text> LevelPanelscoreText;
  int score = 0;
  /// The result panel; carries the GameCompleteUIPanel.
  platform::Ref<platform::GameObject> CompletePanel;
  platform::Ref<platform::Text> LevelText;
  platform::Ref<platform::Text> coinTxt;
  platform::Ref<platform::Image> enemyHealthFill;

  GameCompleteUIPanel* gameCompleteUIPanel() const { return gameComplete.get(); }

  void ReplayButton();
  void NextButton();
  void HomeButtonClick();
  void BackButtonClick();
  void PauseButtonClick();
  void ResumeButtonClick();
  void OnCoinChange(int coins);
  void GameLoseOver();
  void EnemyHealthReduce(int maxHealth, int Current);
  void ChangeEnemyHealthFill(float fill);

  /// The window lost the focus: a level in play pauses as the pause button
  /// does (the pause menu is up when the player comes back). Nothing happens
  /// while the level is already held (paused, the start offer) or decided.
  void PauseOnFocusLoss();

  void OnActivation() override;
  void OnDeactivation() override;
  void OnStart() override;
  void EveryFrame() override;

 private:
  platform::Routine StartLevel();
  void Leave(const char* scene);
  platform::Button* PauseButton();
  platform::Ref<GameCompleteUIPanel> gameComplete;
  platform::Ref<Haptics> haptics;
};
