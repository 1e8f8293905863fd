// RunState: the state of the current level run and the level's events, owned
// by the World (a service with no step of its own), so that each World plays
// its own run and none is left for the next. GameManager, PlayerController and
// AnemySpawner name these fields and events statically; the names forward
// here. The fields start at the values the game starts with; a level start
// sets the run's own ones afresh (GameManager::BeginLevel).
// Dependencies: platform/core. Main thread.
#pragma once

#include <string>

#include "gameplay/welthStatus.h"
#include "platform/core/Event.h"
#include "platform/core/World.h"

class GameCompleteUIPanel;

/// How the current run ended, as far as it is decided.
enum class RunOutcome { Open, Won, Lost };
/// What decided the run: the character at the finish or gone broke, the
/// enemy base falling to the player's giants, an enemy at the cannon.
enum class RunEnd { None, Finish, Broke, Base, Cannon };
/// "finish", "broke", "base", "cannon"; "" for None.
const char* RunEndName(RunEnd end);

/// What a level is, as its run plays it: made by the scene content's level
/// definition (content::DefineLevel) when the level scene is built, from the
/// level index read then, and fixed for the run. Points are wealth points.
struct LevelStart {
  /// The level played: "SelectedLevel" when the level started (0 first).
  int index = 0;
  /// Wealth points for the Rich status.
  int winningThreshold = 0;
  /// Both the rich pick-up odds and the lane-hiding odds.
  int richOdds = 0;
  bool hidePaths = false;
  /// Wealth points (and so the score) a run starts with.
  int startMoney = 0;
  /// Points one pick-up gains or loses.
  int pickupPoints = 50;
  /// Pick-ups shown per patch: min inclusive, max exclusive.
  int minItemsPerPatch = 3;
  int maxItemsPerPatch = 8;
  /// A win pays its score and this share of it on top.
  float winBonusShare = 0.2f;
  /// Coins a lost level pays on collect, and the least a win pays, whatever
  /// its score (above a loss, so that a poor win never pays like giving up).
  int lossPay = 500;
  int winPayFloor = 0;
  /// The enemy base: seconds between two enemies, and its health.
  float enemySpawnSeconds = 3.0f;
  int enemyHealth = 0;
  /// The enemy base falls only at its last hit (a battle level's base stands
  /// several); false: the first hit of a player's giant wins.
  bool winWhenBaseFalls = false;
  /// What the level's content says it is, for the HUD and the tools: its
  /// kind ("normal", "battle", "rest"), its theme's name, and a short hash of
  /// everything that defines it apart from the seed.
  std::string kind = "normal";
  std::string theme;
  std::string definition;
};

struct RunState final : platform::Subsystem {
  static constexpr platform::FrameSlot kFrameSlot = platform::FrameSlot::State;

  bool isControllerOn = false;
  ::welthStatus welthStatus = ::welthStatus::Poor;  // the member shares the enum's name
  int CurrentMoney = 0;
  int WinningThreshHold = 0;
  int amountPerItem = 50;
  int probablity = 0;
  int minItemsPerPatch = 3;
  int maxItemsPerPatch = 8;
  float weight = 1.0f;
  float bounce = 0.5f;
  bool isGameOver = false;
  bool canStartHidePath = false;
  int HideProbablity = 2;
  RunOutcome outcome = RunOutcome::Open;
  /// What settled the outcome (None while it is open).
  RunEnd endedBy = RunEnd::None;
  /// The level being played, as it was defined when it started. Whatever
  /// another game on the same save selects later, this run's stars, unlock
  /// and report go to this level.
  LevelStart level;

  platform::Event<> OnGameOver;
  platform::Event<> OnGameWin;
  /// PlayerController's: the screen held or let go, and with the walk's speed.
  platform::Event<bool> onPressedChange;
  platform::Event<bool, float> onPressedChangeSpeed;
  /// AnemySpawner's: the enemy base's health after a hit, and its full health.
  platform::Event<int, int> healthReduce;
  /// GameCompleteUIPanel's: the result panel has come up, its form and reward set.
  platform::Event<GameCompleteUIPanel&> onResultShown;
};
