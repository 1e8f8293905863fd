// RunState: the state of the current level run and the level's events, owned
// by the World (a service with no step of its own), so that each World plays
// its own run and none is left for the next. GameManager, PlayerController and
// AnemySpawner name these fields and events statically; the names forward
// here. The fields start at the values the game starts with; a level start
// sets the run's own ones afresh (GameManager::BeginLevel).
// Dependencies: platform/core. Main thread.
#pragma once

#include "gameplay/welthStatus.h"
#include "platform/core/Event.h"
#include "platform/core/World.h"

/// How the current run ended, as far as it is decided.
enum class RunOutcome { Open, Won, Lost };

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
  /// The level being played: "SelectedLevel" as it was when the level
  /// started. Whatever another game on the same save selects later, this
  /// run's stars, unlock and report go to this level.
  int level = 0;

  platform::Event<> OnGameOver;
  platform::Event<> OnGameWin;
  /// PlayerController's: the screen held or let go, and with the walk's speed.
  platform::Event<bool> onPressedChange;
  platform::Event<bool, float> onPressedChangeSpeed;
  /// AnemySpawner's: the enemy base's health after a hit, and its full health.
  platform::Event<int, int> healthReduce;
};
