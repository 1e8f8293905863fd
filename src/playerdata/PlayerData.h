// PlayerData: the player's economy and progress, read from and written to the
// preferences store at the moment they are used (no cache), with change
// events for coins, spins and the selected skin. Main thread only.
//
// Saved numbers are held to their ranges: coins 0 ... int max, spins
// 0 ... totalSpins, level indexes and counts 0 ... kMaxLevel. A value out of
// range in the store (edited by hand, or left by an older build) reads as the
// nearest value in range, and one that is no whole number at all as 0 (a
// whole number saved as another kind, '1500' or 1500.0, reads as itself),
// with one warning line per key and value; the store keeps it until play
// writes a new one. Every addition goes through
// SaturatingAdd, so a sum stops at the range's end instead of wrapping.
#pragma once

#include <climits>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/World.h"
#include "platform/core/WorldField.h"
#include "playerdata/CustomTime.h"

/// The saved values' change events, owned by the World: the listeners of one
/// World's screens hear that World's changes only.
struct SavedStateEvents final : platform::Subsystem {
  static constexpr platform::FrameSlot kFrameSlot = platform::FrameSlot::State;
  platform::Event<int> OnCoinsChange;
  platform::Event<int> OnSpinsChange;
  platform::Event<> OnSelectedBallChange;
};

struct PlayerData {
  /// The highest level index (and count of levels completed) the game keeps.
  static constexpr int kMaxLevel = 9999;

  /// `value` + `amount`, held to `lo` ... `hi` instead of wrapping.
  static int SaturatingAdd(int value, int amount, int lo = INT_MIN, int hi = INT_MAX);
  /// Coins() + `amount` (negative to spend), held to 0 ... int max, then stored.
  static void AddCoins(int amount);
  /// Spins() + `amount`, held to 0 ... totalSpins, then stored.
  static void AddSpins(int amount);

  /// "Level": the number of levels completed, which is also the index of the
  /// first level not yet completed; 0 when absent.
  static int Level();
  static void Level(int value);
  /// "SelectedLevel": the zero-based index of the level chosen to play; 0
  /// when absent. Held to 0 ... Level(): a saved value beyond the levels
  /// unlocked reads as Level(), with one warning line naming it.
  static int SelectedLevel();
  static void SelectedLevel(int value);

  /// Coins, 0 ... int max (a negative saved balance reads as 0).
  static int Coins();
  /// Stores the balance exactly as given (no bound), then tells the listeners.
  static void Coins(int value);
  /// Spins held, 0 ... totalSpins.
  static int Spins();
  static void Spins(int value);
  static int AvilableDailyReward();
  static void AvilableDailyReward(int value);
  static int selectedSkin();
  static void selectedSkin(int value);
  static float weight();
  static void weight(float value);
  static float Bounciness();
  static void Bounciness(float value);
  static int IsSpinsNotFirstTime();
  static void IsSpinsNotFirstTime(int value);
  static int IsDailyNotFirstTime();
  static void IsDailyNotFirstTime(int value);
  static std::string PlayerName();
  static void PlayerName(const std::string& value);
  /// Same saved key as Settings::isHapticsOn.
  static bool isHapticsOn();
  static void isHapticsOn(bool value);

  /// True when the int under `key` is exactly 1.
  static bool isItemBaughted(const std::string& key);
  static void setItemBaughted(const std::string& key);

  /// Writes key+"_date", "_min", "_year", "_hour", "_month", "_seconds", in that order.
  static void SetTime(const std::string& key, const CustomTime& time);
  /// Six zeros for a key never written.
  static CustomTime GetTime(const std::string& key);
  /// All six keys of the stamp under `key` are saved.
  static bool HasTime(const std::string& key);

  static void ResigterOnCoinsChange(platform::Action<int> listener);
  static void DeResigterOnCoinsChange(const platform::Action<int>& listener);
  static void ResigterOnSpinsChange(platform::Action<int> listener);
  static void DeResigterOnSpinsChange(const platform::Action<int>& listener);
  static void ResigterOnSelectedBallChange(platform::Action<> listener);
  static void DeResigterOnSelectedBallChange(const platform::Action<>& listener);

  static int GetInt(const std::string& key, int defaultVal);
  static void SetInt(const std::string& key, int val);
  static std::string GetString(const std::string& key, const std::string& defaultVal);
  static void SetString(const std::string& key, const std::string& str);
  static void SetFloat(const std::string& key, float str);
  static float GetFloat(const std::string& key);

 private:
  // The current World's (SavedStateEvents).
  static constexpr platform::WorldEvent<&SavedStateEvents::OnCoinsChange> OnCoinsChange{};
  static constexpr platform::WorldEvent<&SavedStateEvents::OnSpinsChange> OnSpinsChange{};
  static constexpr platform::WorldEvent<&SavedStateEvents::OnSelectedBallChange> OnSelectedBallChange{};
};
