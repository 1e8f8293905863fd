// CanvasController: the HUD's counters and buttons; next moves "SelectedLevel"
// on in the store (only to a level already unlocked), and replay, next, home
// and back pay a result left on the panel and load their scenes; ads through
// AdManager. Main thread.
#include "gameplay/CanvasController.h"

#include "ads/AdManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/battle/AnemySpawner.h"
#include "platform/core/Format.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "playerdata/Haptics.h"
#include "playerdata/PlayerData.h"

using CoustomAdsScriptsByQZ::AdManager;
using platform::Prefs;
using platform::Routine;
using platform::SceneManager;

namespace {
void ShowInterstitial() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
}
}  // namespace

void CanvasController::Leave(const char* scene) {
  // A result on show is paid before the level goes, whichever way the player leaves.
  if (!gameComplete && CompletePanel) gameComplete = CompletePanel->Get<GameCompleteUIPanel>();
  if (gameComplete) gameComplete->PayBeforeLeaving();
  ShowInterstitial();
  SceneManager::LoadScene(scene);
}

void CanvasController::OnActivation() {
  haptics = Haptics::Of(gameObject());
  OnCoinChange(0);
  PlayerData::ResigterOnCoinsChange(platform::Action<int>(this, &CanvasController::OnCoinChange));
  GameManager::RegisterOnGameOver(platform::Action<>(this, &CanvasController::GameLoseOver));
  AnemySpawner::healthReduce.Add(platform::Action<int, int>(this, &CanvasController::EnemyHealthReduce));
}

void CanvasController::OnDeactivation() {
  PlayerData::DeResigterOnCoinsChange(platform::Action<int>(this, &CanvasController::OnCoinChange));
  GameManager::DeRegisterOnGameOver(platform::Action<>(this, &CanvasController::GameLoseOver));
  AnemySpawner::healthReduce.Remove(platform::Action<int, int>(this, &CanvasController::EnemyHealthReduce));
}

void CanvasController::OnStart() { StartRoutine(StartLevel()); }

void CanvasController::EveryFrame() {
  // Once the run is decided the pause menu would only let the player leave
  // with the win unbooked or the result unpaid (its Replay, Levels and Home
  // skip the result panel): the pause button rests until the level goes.
  if (platform::Button* pause = PauseButton()) pause->interactable = GameManager::outcome == RunOutcome::Open;
  if (platform::Input::focusLost()) PauseOnFocusLoss();
}

platform::Button* CanvasController::PauseButton() {
  platform::Transform* button = transform().Find("PauseButton");
  return button ? button->gameObject().Get<platform::Button>() : nullptr;
}

void CanvasController::PauseOnFocusLoss() {
  if (!GameManager::isControllerOn || GameManager::isGameOver || GameManager::outcome != RunOutcome::Open) return;
  // The pause button's own click: the controller's pause and the menu it opens, whatever the HUD wires to it.
  if (platform::Button* pause = PauseButton()) pause->Click();
}

Routine CanvasController::StartLevel() {
  GameManager::isControllerOn = true;
  GameManager::isGameOver = false;
  if (CompletePanel) gameComplete = CompletePanel->Get<GameCompleteUIPanel>();
  // The caption reads the level index with the same default as the level parameters (0), so a
  // fresh store shows level 1 for the level it plays.
  if (LevelText) LevelText->text = std::to_string(GameManager::level().index + 1);
  co_await platform::WaitSeconds(1);
  if (AdManager* ads = AdManager::Instance()) {
    ads->LoadInterstitialAd();
    ads->LoadRewardedVideoAd();
  }
}

void CanvasController::OnCoinChange(int) {
  if (haptics) haptics->SuccessButton();
  if (coinTxt) coinTxt->text = platform::Format::Grouped(PlayerData::Coins());
}

void CanvasController::EnemyHealthReduce(int maxHealth, int Current) {
  if (enemyHealthFill)
    enemyHealthFill->fillAmount(maxHealth - Current > 0 ? static_cast<float>(Current) / static_cast<float>(maxHealth)
                                                        : 0.0f);
  // A battle level's base stands several hits; it falls at its last.
  if (GameManager::level().winWhenBaseFalls && Current > 0) return;
  GameManager::CallOnGameWin();
}

void CanvasController::ChangeEnemyHealthFill(float fill) {
  if (enemyHealthFill) enemyHealthFill->fillAmount(fill);
}

void CanvasController::GameLoseOver() {
  // Every enemy at the cannon raises game over again; a won run stays won.
  // Still open here, it is an enemy at the cannon: the broke wait settles first.
  if (!GameManager::SettleOutcome(RunOutcome::Lost, RunEnd::Cannon)) return;
  if (!gameComplete && CompletePanel) gameComplete = CompletePanel->Get<GameCompleteUIPanel>();
  if (!gameComplete) return;
  gameComplete->isLose = true;
  gameComplete->gameObject().SetActive(true);
}

void CanvasController::PauseButtonClick() {
  if (haptics) haptics->SelectionButton();
  GameManager::isControllerOn = false;
}

void CanvasController::ResumeButtonClick() {
  if (haptics) haptics->SelectionButton();
  GameManager::isControllerOn = true;
}

void CanvasController::ReplayButton() {
  if (haptics) haptics->SuccessButton();
  Leave("Game");
}

void CanvasController::NextButton() {
  // Same default as the level parameters: from a fresh store, next after the first level is the second.
  const int next = PlayerData::SaturatingAdd(GameManager::level().index, 1, 0, PlayerData::kMaxLevel);
  // Only a level already unlocked: the level choice never runs ahead of the levels cleared.
  if (next > PlayerData::Level()) return;
  if (haptics) haptics->SuccessButton();
  Prefs::SetInt("SelectedLevel", next);
  Leave("Game");
}

void CanvasController::HomeButtonClick() {
  if (haptics) haptics->FailureButton();
  Leave("HomeScreen");
}

void CanvasController::BackButtonClick() {
  if (haptics) haptics->FailureButton();
  Leave("LevelSelection");
}
