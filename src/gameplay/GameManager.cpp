// GameManager: the run's static fields with their start values, and the
// game-over and game-win events. Main thread.
#include "gameplay/GameManager.h"

bool GameManager::isControllerOn = false;
::welthStatus GameManager::welthStatus = ::welthStatus::Poor;
int GameManager::CurrentMoney = 0;
int GameManager::WinningThreshHold = 0;
int GameManager::amountPerItem = 50;
int GameManager::probablity = 0;
int GameManager::minItemsPerPatch = 3;
int GameManager::maxItemsPerPatch = 8;
float GameManager::weight = 1.0f;
float GameManager::bounce = 0.5f;
bool GameManager::isGameOver = false;
bool GameManager::canStartHidePath = false;
int GameManager::HideProbablity = 2;

platform::Event<> GameManager::OnGameOver;
platform::Event<> GameManager::OnGameWin;

void GameManager::RegisterOnGameOver(platform::Action<> onPress) { OnGameOver.Add(std::move(onPress)); }
void GameManager::DeRegisterOnGameOver(const platform::Action<>& onPress) { OnGameOver.Remove(onPress); }
void GameManager::RegisterOnGameWin(platform::Action<> onPress) { OnGameWin.Add(std::move(onPress)); }
void GameManager::DeRegisterOnGameWin(const platform::Action<>& onPress) { OnGameWin.Remove(onPress); }

void GameManager::CallGameOver() {
  if (!OnGameOver.Empty()) OnGameOver.Invoke();
}

void GameManager::CallOnGameWin() {
  if (!OnGameWin.Empty()) OnGameWin.Invoke();
}
