// GameManager: the static names of the current level run's state (the
// fields of RunState, which the World now stepping owns), its start, the
// settling of its outcome, and the game-over and game-win events. Not saved;
// each World has one run state, from its start to its end. Each level start
// sets the run's own fields afresh through BeginLevel; the others (tuning
// values) keep their values across levels.
#pragma once

#include <optional>

#include "gameplay/RunState.h"
#include "notifications/PendingReward.h"
#include "platform/core/Event.h"
#include "platform/core/WorldField.h"

namespace houseAds {
struct parseJSON;  // ads/HouseAdCatalogue.h: include it where the catalogue is read
}

class GameManager {
 public:
  GameManager() = default;

  template <auto Member>
  using Field = platform::WorldField<Member>;

  static constexpr Field<&RunState::isControllerOn> isControllerOn{};
  static constexpr Field<&RunState::welthStatus> welthStatus{};
  static constexpr Field<&RunState::CurrentMoney> CurrentMoney{};
  static constexpr Field<&RunState::WinningThreshHold> WinningThreshHold{};
  static constexpr Field<&RunState::amountPerItem> amountPerItem{};
  static constexpr Field<&RunState::probablity> probablity{};
  static constexpr Field<&RunState::minItemsPerPatch> minItemsPerPatch{};
  static constexpr Field<&RunState::maxItemsPerPatch> maxItemsPerPatch{};
  /// The coins a reminder's tap promised; owned by the reminders (see
  /// notifications/PendingReward.h), this names the same value.
  static constexpr auto currentReward = PendingReward::coins;
  /// The downloaded house-ad catalogue, kept for the rest of the run once a
  /// download succeeded. Owned by the house ads (houseAds::DownloadedCatalogue);
  /// this names the same value, without making every reader of the run state
  /// compile the JSON mapper.
  static std::optional<houseAds::parseJSON>& JsonData();
  static constexpr Field<&RunState::weight> weight{};
  static constexpr Field<&RunState::bounce> bounce{};
  // Written and read by the game's own code only.
  static constexpr Field<&RunState::isGameOver> isGameOver{};
  static constexpr Field<&RunState::canStartHidePath> canStartHidePath{};
  static constexpr Field<&RunState::HideProbablity> HideProbablity{};
  /// The run's outcome: the first win or loss is final. Win and lose events
  /// keep coming (every hit on the enemy base, every enemy at the cannon);
  /// whoever settles a result asks SettleOutcome first.
  static constexpr Field<&RunState::outcome> outcome{};
  /// What settled the outcome (None while it is open).
  static constexpr Field<&RunState::endedBy> endedBy{};
  /// The level this run plays, fixed when it starts (see RunState::level).
  static const ::LevelStart& level();

  using LevelStart = ::LevelStart;
  /// A level starts: the run's own fields are set afresh (control on, not
  /// over, outcome open, the level's values, money at the level's start);
  /// the weight and bounce keep theirs.
  static void BeginLevel(const LevelStart& level);

  /// True while the run waits for the player: paused, or the level-start
  /// offer on show (control off, the run neither decided nor ending). The
  /// battle beside the track holds still then, as the walk does.
  static bool RunWaits();

  /// Records `result` as the run's outcome, decided by `by`, unless another
  /// outcome came first. True when the run's outcome is `result` (now or already).
  static bool SettleOutcome(RunOutcome result, RunEnd by = RunEnd::None);

  static void RegisterOnGameOver(platform::Action<> onPress);
  static void DeRegisterOnGameOver(const platform::Action<>& onPress);
  static void RegisterOnGameWin(platform::Action<> onPress);
  static void DeRegisterOnGameWin(const platform::Action<>& onPress);
  /// Calls every game-over listener in registration order; changes no field.
  static void CallGameOver();
  static void CallOnGameWin();
};
