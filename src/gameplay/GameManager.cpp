// GameManager: the level start's reset, the settling of the run's outcome and
// the two events, on the current World's RunState. Main thread only.
#include "gameplay/GameManager.h"

#include "ads/HouseAdCatalogue.h"

namespace {
// Looked up afresh on each call, so the static functions follow the current World; a reference
// kept across Worlds would not.
RunState& Run() { return platform::World::Get().Service<RunState>(); }
}  // namespace

void GameManager::BeginLevel(const LevelStart& start) {
  RunState& run = Run();
  // The whole start is kept beside the fields copied out below, because readers of level() need
  // values such as index and winWhenBaseFalls.
  run.level = start;
  run.isControllerOn = true;
  run.isGameOver = false;
  run.outcome = RunOutcome::Open;
  run.endedBy = RunEnd::None;
  run.WinningThreshHold = start.winningThreshold;
  run.probablity = start.richOdds;
  run.HideProbablity = start.richOdds;
  run.canStartHidePath = start.hidePaths;
  run.amountPerItem = start.pickupPoints;
  run.minItemsPerPatch = start.minItemsPerPatch;
  run.maxItemsPerPatch = start.maxItemsPerPatch;
  run.CurrentMoney = start.startMoney;
}

// Refers into the run state, so the next BeginLevel changes what a held reference shows.
const LevelStart& GameManager::level() { return Run().level; }

std::optional<houseAds::parseJSON>& GameManager::JsonData() { return houseAds::DownloadedCatalogue(); }

bool GameManager::RunWaits() {
  const RunState& run = Run();
  return run.outcome == RunOutcome::Open && !run.isControllerOn && !run.isGameOver;
}

// The first result sticks, together with its cause. After (Lost, Cannon), a call with (Lost,
// Broke) returns true but endedBy stays Cannon, so true does not mean that this call settled the
// run.
bool GameManager::SettleOutcome(RunOutcome result, RunEnd by) {
  RunState& run = Run();
  if (run.outcome == RunOutcome::Open) {
    run.outcome = result;
    run.endedBy = by;
  }
  return run.outcome == result;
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
  // None ends here as an empty string, so the result is never null.
  return "";
}

void GameManager::RegisterOnGameOver(platform::Action<> onPress) { Run().OnGameOver.Add(std::move(onPress)); }
// Removal goes by an equal Action, not the same object: listeners build a new one from the same
// instance and method.
void GameManager::DeRegisterOnGameOver(const platform::Action<>& onPress) { Run().OnGameOver.Remove(onPress); }
void GameManager::RegisterOnGameWin(platform::Action<> onPress) { Run().OnGameWin.Add(std::move(onPress)); }
void GameManager::DeRegisterOnGameWin(const platform::Action<>& onPress) { Run().OnGameWin.Remove(onPress); }

void GameManager::CallGameOver() {
  // A snapshot: a listener that leaves or joins while it runs changes the next call only.
  if (!Run().OnGameOver.Empty()) Run().OnGameOver.Invoke();
}

// Settles no outcome and may fire repeatedly in a run, so listeners must bear repeats.
void GameManager::CallOnGameWin() {
  if (!Run().OnGameWin.Empty()) Run().OnGameWin.Invoke();
}
