// ScoreUpdate: the won run's score and stars, and 3 s later the next level's
// unlock and the result panel; progress goes to the store. Main thread.
#include "gameplay/ScoreUpdate.h"

#include <algorithm>

#include "gameplay/GameManager.h"
#include "platform/core/Format.h"
#include "platform/store/PreferencesStore.h"
#include "playerdata/PlayerData.h"

using platform::Prefs;

namespace {

// A won level opens the next one, once: replaying an earlier level opens nothing.
void OpenNextLevel() {
  if (PlayerData::SelectedLevel() >= PlayerData::Level())
    PlayerData::Level(PlayerData::SaturatingAdd(PlayerData::Level(), 1, 0, PlayerData::kMaxLevel));
}

}  // namespace

void ScoreUpdate::OnActivation() {
  GameManager::RegisterOnGameWin(platform::Action<>(this, &ScoreUpdate::CompleteWin));
}

void ScoreUpdate::OnDeactivation() {
  GameManager::DeRegisterOnGameWin(platform::Action<>(this, &ScoreUpdate::CompleteWin));
  // Only the game closing ends a won level inside the wait (its pause menu
  // rests once the run is decided): the win must not go with it.
  if (settled_ && !completed_) {
    completed_ = true;
    OpenNextLevel();
    GameCompleteUIPanel* panel = cc && cc->CompletePanel ? cc->CompletePanel->Get<GameCompleteUIPanel>() : nullptr;
    // A panel that went first never showed, so it paid nothing and cannot pay again.
    if (panel)
      panel->PayUnshown();
    else
      PlayerData::AddCoins(owed_);
  }
}

void ScoreUpdate::CompleteWin() {
  // Every hit on the enemy base raises the win again; the first one scores.
  // Still open here, it is the base that fell: the finish settles first.
  if (settled_ || !GameManager::SettleOutcome(RunOutcome::Won, RunEnd::Base)) return;
  settled_ = true;
  if (cc) {
    cc->score = GameManager::CurrentMoney;
    int score = cc->score;
    if (cc->scoreText) cc->scoreText->text = std::to_string(score);
    if (cc->LevelPanelscoreText) cc->LevelPanelscoreText->text = "Score : " + platform::Format::Grouped(score);
    int bonus = static_cast<int>(static_cast<float>(score) * 0.2f);
    const int reward = std::max(score + bonus, rewardFloor);
    owed_ = std::max(0, reward);
    if (cc->CompletePanel)
      if (auto* panel = cc->CompletePanel->Get<GameCompleteUIPanel>()) panel->SetReward(reward);
  }
  Invoke("LevelComplete", 3, [this] { LevelComplete(); });
  const int stars = LevelStars(GameManager::welthStatus);
  // A level keeps the best result it was ever played with.
  const std::string key = "levelStars" + std::to_string(PlayerData::SelectedLevel());
  if (!Prefs::HasKey(key) || Prefs::GetInt(key, 0) < stars) Prefs::SetInt(key, stars);
}

void ScoreUpdate::LevelComplete() {
  completed_ = true;
  OpenNextLevel();
  if (cc && cc->CompletePanel) cc->CompletePanel->SetActive(true);
  GameManager::isControllerOn = false;
}
