// ScoreUpdate: books a won run the moment it is won (stars, the next level's
// unlock and the reward owed, in one transaction), scores it at the win event
// and shows the result panel 3 s later. Main thread.
#include "gameplay/ScoreUpdate.h"

#include <algorithm>

#include "gameplay/GameManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/store/PreferencesStore.h"
#include "playerdata/CoinsInFlight.h"
#include "playerdata/PlayerData.h"

using platform::Prefs;

namespace {

// A won level opens the next one, once: replaying an earlier level opens nothing.
void OpenNextLevel() {
  if (GameManager::level().index >= PlayerData::Level())
    PlayerData::Level(PlayerData::SaturatingAdd(PlayerData::Level(), 1, 0, PlayerData::kMaxLevel));
}

}  // namespace

void ScoreUpdate::OnActivation() {
  GameManager::RegisterOnGameWin(platform::Action<>(this, &ScoreUpdate::CompleteWin));
}

void ScoreUpdate::OnDeactivation() {
  GameManager::DeRegisterOnGameWin(platform::Action<>(this, &ScoreUpdate::CompleteWin));
  // Only the game closing ends a won level before its panel shows (its pause
  // menu rests once the run is decided): the reward it owes is paid now.
  if (booked_ && !completed_) {
    completed_ = true;
    GameCompleteUIPanel* panel = Panel();
    // A panel that went first never showed, so it paid nothing: its saved promise is paid here.
    if (panel)
      panel->PayUnshown();
    else
      CoinsInFlight::PayNowOrAsTheGameCloses(
          CoinsInFlight::kOwedReward, owed_,
          "Coins owed: the level's reward, " + platform::Format::Grouped(owed_) +
              " coins, waits for the next start: another program holds the saved game");
  }
}

GameCompleteUIPanel* ScoreUpdate::Panel() const {
  return cc && cc->CompletePanel ? cc->CompletePanel->Get<GameCompleteUIPanel>() : nullptr;
}

int ScoreUpdate::Bonus(int score) {
  return static_cast<int>(static_cast<float>(score) * GameManager::level().winBonusShare);
}

void ScoreUpdate::BookWin() {
  // Every hit on the enemy base raises the win again; the first one books.
  if (booked_ || !GameManager::SettleOutcome(RunOutcome::Won)) return;
  booked_ = true;
  score_ = GameManager::CurrentMoney;
  const int bonus = Bonus(score_);
  owed_ = std::max(0, PlayerData::SaturatingAdd(score_, bonus));
  // The outcome is saved whole, or not at all: a game that closes or dies
  // from here on keeps the stars, the unlock and the reward it owes.
  platform::PrefsTransaction outcome;
  const int stars = LevelStars(GameManager::welthStatus);
  // A level keeps the best result it was ever played with.
  const std::string key = "levelStars" + std::to_string(GameManager::level().index);
  if (!Prefs::HasKey(key) || Prefs::GetInt(key, 0) < stars) Prefs::SetInt(key, stars);
  OpenNextLevel();
  if (GameCompleteUIPanel* panel = Panel())
    panel->SetReward(owed_);
  else
    CoinsInFlight::Promise(CoinsInFlight::kOwedReward, owed_);
}

void ScoreUpdate::CompleteWin() {
  if (settled_) return;
  BookWin();
  if (!booked_) return;  // the run was lost first
  settled_ = true;
  if (cc) {
    cc->score = score_;
    if (cc->scoreText) cc->scoreText->text = std::to_string(score_);
    if (cc->LevelPanelscoreText) cc->LevelPanelscoreText->text = "Score : " + platform::Format::Grouped(score_);
  }
  Invoke("LevelComplete", 3, [this] { LevelComplete(); });
}

void ScoreUpdate::LevelComplete() {
  completed_ = true;
  OpenNextLevel();  // opened when the win was booked; a call of LevelComplete alone opens it here
  if (cc && cc->CompletePanel) cc->CompletePanel->SetActive(true);
  GameManager::isControllerOn = false;
}
