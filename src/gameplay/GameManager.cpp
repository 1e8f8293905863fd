// GameManager: the run state's fields with their starting values, the level
// start's reset, the settling of the run's outcome and the two events.
// Main thread only.
#include "gameplay/GameManager.h"

namespace {

// The value of every field when the app starts; written once, so the
// definitions below and RestoreInitialValues cannot drift apart.
struct InitialValues {
  bool isControllerOn = false;
  ::welthStatus welthStatus = ::welthStatus::Poor;
  int CurrentMoney = 0;
  int WinningThreshHold = 0;
  int amountPerItem = 50;
  int probablity = 0;
  int minItemsPerPatch = 3;
  int maxItemsPerPatch = 8;
  int currentReward = 0;  // the reminders' value, named here (no reminder promised any)
  float weight = 1.0f;
  float bounce = 0.5f;
  bool isGameOver = false;
  bool canStartHidePath = false;
  int HideProbablity = 2;
  RunOutcome outcome = RunOutcome::Open;
  RunEnd endedBy = RunEnd::None;
};
constexpr InitialValues kInitial{};

}  // namespace

bool GameManager::isControllerOn = kInitial.isControllerOn;
::welthStatus GameManager::welthStatus = kInitial.welthStatus;
int GameManager::CurrentMoney = kInitial.CurrentMoney;
int GameManager::WinningThreshHold = kInitial.WinningThreshHold;
int GameManager::amountPerItem = kInitial.amountPerItem;
int GameManager::probablity = kInitial.probablity;
int GameManager::minItemsPerPatch = kInitial.minItemsPerPatch;
int GameManager::maxItemsPerPatch = kInitial.maxItemsPerPatch;
float GameManager::weight = kInitial.weight;
float GameManager::bounce = kInitial.bounce;
bool GameManager::isGameOver = kInitial.isGameOver;
bool GameManager::canStartHidePath = kInitial.canStartHidePath;
int GameManager::HideProbablity = kInitial.HideProbablity;
RunOutcome GameManager::outcome = kInitial.outcome;
RunEnd GameManager::endedBy = kInitial.endedBy;
LevelIdentity GameManager::level;

platform::Event<> GameManager::OnGameOver;
platform::Event<> GameManager::OnGameWin;

void GameManager::BeginLevel(const LevelStart& level) {
  isControllerOn = true;
  isGameOver = false;
  outcome = RunOutcome::Open;
  endedBy = RunEnd::None;
  WinningThreshHold = level.winningThreshold;
  probablity = level.richOdds;
  HideProbablity = level.richOdds;
  canStartHidePath = level.hidePaths;
  CurrentMoney = level.startMoney;
}

bool GameManager::RunWaits() { return outcome == RunOutcome::Open && !isControllerOn && !isGameOver; }

bool GameManager::SettleOutcome(RunOutcome result, RunEnd by) {
  if (outcome == RunOutcome::Open) {
    outcome = result;
    endedBy = by;
  }
  return outcome == result;
}

const char* RunEndName(RunEnd end) {
  switch (end) {
    case RunEnd::Finish:
      return "finish";
    case RunEnd::Broke:
      return "broke";
    case RunEnd::Base:
      return "base";
    case RunEnd::Cannon:
      return "cannon";
    case RunEnd::None:
      break;
  }
  return "";
}

void GameManager::RestoreInitialValues() {
  isControllerOn = kInitial.isControllerOn;
  welthStatus = kInitial.welthStatus;
  CurrentMoney = kInitial.CurrentMoney;
  WinningThreshHold = kInitial.WinningThreshHold;
  amountPerItem = kInitial.amountPerItem;
  probablity = kInitial.probablity;
  minItemsPerPatch = kInitial.minItemsPerPatch;
  maxItemsPerPatch = kInitial.maxItemsPerPatch;
  currentReward = kInitial.currentReward;
  weight = kInitial.weight;
  bounce = kInitial.bounce;
  JsonData.reset();
  isGameOver = kInitial.isGameOver;
  canStartHidePath = kInitial.canStartHidePath;
  HideProbablity = kInitial.HideProbablity;
  outcome = kInitial.outcome;
  endedBy = kInitial.endedBy;
  level = {};
}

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
