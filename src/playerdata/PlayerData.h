// PlayerData: the player's economy and progress, read from and written to the
// preferences store at the moment they are used (no cache), with change
// events for coins, spins and the selected skin. Main thread only.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "playerdata/CustomTime.h"

struct PlayerData {
  static int Coins();
  /// Stores the balance exactly as given (no bound), then tells the listeners.
  static void Coins(int value);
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
  static platform::Event<int> OnCoinsChange;
  static platform::Event<int> OnSpinsChange;
  static platform::Event<> OnSelectedBallChange;
};
