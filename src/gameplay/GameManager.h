// GameManager: the state of the current level run, shared by the level's
// components through static fields, and the game-over and game-win events.
// Not saved; lives for the whole app and survives scene loads. Each level
// start sets the run's own fields afresh through BeginLevel; the others
// (tuning values, the notification's reward, the house-ad catalogue) keep
// their values across levels.
#pragma once

#include <optional>
#include <string>

#include "ads/HouseAdCatalogue.h"
#include "gameplay/welthStatus.h"
#include "notifications/PendingReward.h"
#include "platform/core/Event.h"

/// How the current run ended, as far as it is decided.
enum class RunOutcome { Open, Won, Lost };
/// What decided the run: the character at the finish or gone broke, a giant
/// at the enemy base or an enemy at the cannon.
enum class RunEnd { None, Finish, Broke, Base, Cannon };
/// "finish", "broke", "base", "cannon"; "" for None.
const char* RunEndName(RunEnd end);

/// What the level's content says the level is, for the HUD and the tools:
/// its kind ("normal", "battle", "rest"), its theme's name, and a short hash
/// of everything that defines it apart from the seed.
struct LevelIdentity {
  std::string kind = "normal";
  std::string theme;
  std::string definition;
};

class GameManager {
 public:
  GameManager() = default;

  static bool isControllerOn;
  static ::welthStatus welthStatus;  // the member shares the enum's name
  static int CurrentMoney;
  static int WinningThreshHold;
  static int amountPerItem;
  static int probablity;
  static int minItemsPerPatch;
  static int maxItemsPerPatch;
  /// The coins a reminder's tap promised; owned by the reminders (see
  /// notifications/PendingReward.h), this names the same value.
  static inline int& currentReward = PendingReward::coins;
  static float weight;
  static float bounce;
  /// The downloaded house-ad catalogue, kept for the rest of the run once a
  /// download succeeded. Owned by the house ads; this names the same value.
  static inline std::optional<houseAds::parseJSON>& JsonData = houseAds::downloadedCatalogue;
  // Written and read by the game's own code only.
  static bool isGameOver;
  static bool canStartHidePath;
  static int HideProbablity;
  /// The run's outcome: the first win or loss is final. Win and lose events
  /// keep coming (every hit on the enemy base, every enemy at the cannon);
  /// whoever settles a result asks SettleOutcome first.
  static RunOutcome outcome;
  /// What settled the outcome (None while it is open).
  static RunEnd endedBy;
  /// Set by the level's content as the level starts; kept until the next.
  static LevelIdentity level;

  /// The values a level start derives from the level number.
  struct LevelStart {
    int winningThreshold = 0;
    int richOdds = 0;  // both the rich pick-up and the lane-hiding odds
    bool hidePaths = false;
    int startMoney = 0;
  };
  /// A level starts: the run's own fields are set afresh (control on, not
  /// over, outcome open, the level's values); no other field changes.
  static void BeginLevel(const LevelStart& level);

  /// True while the run waits for the player: paused, or the level-start
  /// offer on show (control off, the run neither decided nor ending). The
  /// battle beside the track holds still then, as the walk does.
  static bool RunWaits();

  /// Records `result` as the run's outcome, decided by `by`, unless another
  /// outcome came first. True when the run's outcome is `result` (now or already).
  static bool SettleOutcome(RunOutcome result, RunEnd by = RunEnd::None);

  /// Every field back to the value it has when the app starts. The game never
  /// calls this (its fields live for the whole app); test fixtures do, so that
  /// no test sees another's run state.
  static void RestoreInitialValues();

  static void RegisterOnGameOver(platform::Action<> onPress);
  static void DeRegisterOnGameOver(const platform::Action<>& onPress);
  static void RegisterOnGameWin(platform::Action<> onPress);
  static void DeRegisterOnGameWin(const platform::Action<>& onPress);
  /// Calls every game-over listener in registration order; changes no field.
  static void CallGameOver();
  static void CallOnGameWin();

 private:
  static platform::Event<> OnGameOver;
  static platform::Event<> OnGameWin;
};
