// PlayerData: the saved economy and progress over the preferences store,
// the range rules for saved numbers and the change events.
// Dependencies: platform/store, platform/core (Log). Main thread only.
#include "playerdata/PlayerData.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "playerdata/GameConstants.h"

using platform::Prefs;

namespace {

/// The out-of-range or unreadable values already reported, by key, so that
/// a screen reading a key every second says so once; forgotten when another
/// store is installed, and kept by the World (every run and every test
/// starts with a clean slate).
struct SavedRangeNotices final : platform::Subsystem {
  static constexpr platform::FrameSlot kFrameSlot = platform::FrameSlot::State;
  uint64_t store = 0;  // Prefs::generation() they were made for
  std::map<std::string, std::string> reported;
};

void ReportOnce(const std::string& key, const std::string& what) {
  auto& notices = platform::World::Get().Service<SavedRangeNotices>();
  if (notices.store != Prefs::generation()) {
    notices.store = Prefs::generation();
    notices.reported.clear();
  }
  auto [at, isNew] = notices.reported.try_emplace(key, what);
  const bool report = isNew || at->second != what;
  at->second = what;
  if (report) platform::Log::Warning(what);
}

/// The whole number under `key`, of whatever kind a hand edit gave it, held
/// to `lo` ... `hi`; a value outside is reported once and read as the
/// nearest end, and one that is no whole number at all is reported once,
/// with what it is, and read as 0. The store keeps either until play writes
/// a new value. `hiWhy`, when given, says in the report what sets `hi`.
int ReadInRange(const std::string& key, int lo, int hi, const std::string& hiWhy = "") {
  const std::optional<int64_t> saved = Prefs::Store().GetWholeNumber(key, true);
  if (!saved) {
    const std::string described = Prefs::Store().Describe(key);
    if (described.empty()) return std::clamp(0, lo, hi);  // never saved
    const int used = std::clamp(0, lo, hi);
    ReportOnce(key,
               "Saved value '" + key + "' is not a whole number (" + described + "); using " + std::to_string(used));
    return used;
  }
  if (*saved >= lo && *saved <= hi) return static_cast<int>(*saved);
  const int used = static_cast<int>(std::clamp<int64_t>(*saved, lo, hi));
  if (*saved > hi && !hiWhy.empty()) {
    ReportOnce(key, "Saved value '" + key + "' = " + std::to_string(*saved) + " is beyond " + hiWhy + "; using " +
                        std::to_string(used));
    return used;
  }
  ReportOnce(key, "Saved value '" + key + "' = " + std::to_string(*saved) + " is out of range (" + std::to_string(lo) +
                      " to " + std::to_string(hi) + "); using " + std::to_string(used));
  return used;
}

const char* const kTimeSuffixes[] = {"_date", "_min", "_year", "_hour", "_month", "_seconds"};

}  // namespace

const std::string GameConstants::spinTimeKey = "SpinTime";
const std::string GameConstants::DailyRewardTimeKey = "DailyRewardTime";
const std::string GameConstants::spinFirstTime = "spinFirstTime";
const int GameConstants::totalSpins = 5;

int PlayerData::SaturatingAdd(int value, int amount, int lo, int hi) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{value} + amount, lo, hi));
}

// An addition is the store's: the read and the write are one transaction,
// which holds the write lock from the read, so another game on the same save
// adding at the same moment waits for it instead of having its payment
// written over; and while another program holds the lock the amount waits
// and is added to what the file holds once it is free. The balance is read
// first so that a saved value out of range is reported as a read reports it.
void PlayerData::AddCoins(int amount) {
  Coins();
  Prefs::Store().AddInt("coins", amount, 0, INT_MAX);
  // A payment as the game closes comes after its World has gone, and with it
  // every listener.
  if (platform::World::Exists() && !OnCoinsChange.Empty()) OnCoinsChange.Invoke(Coins());
}
void PlayerData::AddSpins(int amount) {
  Spins();
  Prefs::Store().AddInt("spins", amount, 0, GameConstants::totalSpins);
  if (!OnSpinsChange.Empty()) OnSpinsChange.Invoke(Spins());
}

int PlayerData::Level() { return ReadInRange("Level", 0, kMaxLevel); }
void PlayerData::Level(int value) { Prefs::SetInt("Level", value); }
int PlayerData::SelectedLevel() {
  // Only a level already unlocked can be chosen in play; a hand edit beyond
  // them would play a locked level and pay its (far larger) reward.
  const int unlocked = Level();
  return ReadInRange("SelectedLevel", 0, unlocked, "the levels unlocked ('Level' = " + std::to_string(unlocked) + ")");
}
void PlayerData::SelectedLevel(int value) { Prefs::SetInt("SelectedLevel", value); }

int PlayerData::Coins() { return ReadInRange("coins", 0, INT_MAX); }
void PlayerData::Coins(int value) {
  Prefs::SetInt("coins", value);
  // Listeners get the balance as stored, read back.
  // A payment as the game closes comes after its World has gone, and with it
  // every listener.
  if (platform::World::Exists() && !OnCoinsChange.Empty()) OnCoinsChange.Invoke(Coins());
}

int PlayerData::Spins() { return ReadInRange("spins", 0, GameConstants::totalSpins); }
void PlayerData::Spins(int value) {
  Prefs::SetInt("spins", value);
  if (!OnSpinsChange.Empty()) OnSpinsChange.Invoke(Spins());
}

int PlayerData::AvilableDailyReward() { return Prefs::GetInt("AvilableDailyReward", 0); }
void PlayerData::AvilableDailyReward(int value) { Prefs::SetInt("AvilableDailyReward", value); }

int PlayerData::selectedSkin() { return Prefs::GetInt("_selectedSkin", 0); }
void PlayerData::selectedSkin(int value) {
  Prefs::SetInt("_selectedSkin", value);
  if (!OnSelectedBallChange.Empty()) OnSelectedBallChange.Invoke();
}

float PlayerData::weight() { return Prefs::GetFloat("weight", 0.0f); }
void PlayerData::weight(float value) { Prefs::SetFloat("weight", value); }
float PlayerData::Bounciness() { return Prefs::GetFloat("Bounciness", 0.0f); }
void PlayerData::Bounciness(float value) { Prefs::SetFloat("Bounciness", value); }

int PlayerData::IsSpinsNotFirstTime() { return Prefs::GetInt(GameConstants::spinFirstTime, 0); }
void PlayerData::IsSpinsNotFirstTime(int value) { Prefs::SetInt(GameConstants::spinFirstTime, value); }
int PlayerData::IsDailyNotFirstTime() { return Prefs::GetInt("DailyRewardFirst", 0); }
void PlayerData::IsDailyNotFirstTime(int value) { Prefs::SetInt("DailyRewardFirst", value); }

std::string PlayerData::PlayerName() { return Prefs::GetString("name", ""); }
void PlayerData::PlayerName(const std::string& value) { Prefs::SetString("name", value); }

bool PlayerData::isHapticsOn() { return Prefs::GetInt("isHapticsOn", 0) == 0; }
void PlayerData::isHapticsOn(bool value) { Prefs::SetInt("isHapticsOn", value ? 0 : 1); }

bool PlayerData::isItemBaughted(const std::string& key) { return Prefs::GetInt(key, 0) == 1; }
void PlayerData::setItemBaughted(const std::string& key) { Prefs::SetInt(key, 1); }

void PlayerData::SetTime(const std::string& key, const CustomTime& time) {
  // A stamp is six keys; half of one is a wrong date.
  platform::PrefsTransaction together;
  Prefs::SetInt(key + "_date", time.date);
  Prefs::SetInt(key + "_min", time.min);
  Prefs::SetInt(key + "_year", time.year);
  Prefs::SetInt(key + "_hour", time.hour);
  Prefs::SetInt(key + "_month", time.month);
  Prefs::SetInt(key + "_seconds", time.seconds);
}

CustomTime PlayerData::GetTime(const std::string& key) {
  return CustomTime(Prefs::GetInt(key + "_year", 0), Prefs::GetInt(key + "_month", 0), Prefs::GetInt(key + "_date", 0),
                    Prefs::GetInt(key + "_hour", 0), Prefs::GetInt(key + "_min", 0),
                    Prefs::GetInt(key + "_seconds", 0));
}

bool PlayerData::HasTime(const std::string& key) {
  return std::all_of(std::begin(kTimeSuffixes), std::end(kTimeSuffixes),
                     [&](const char* suffix) { return Prefs::HasKey(key + suffix); });
}

void PlayerData::ResigterOnCoinsChange(platform::Action<int> listener) { OnCoinsChange.Add(std::move(listener)); }
void PlayerData::DeResigterOnCoinsChange(const platform::Action<int>& listener) { OnCoinsChange.Remove(listener); }
void PlayerData::ResigterOnSpinsChange(platform::Action<int> listener) { OnSpinsChange.Add(std::move(listener)); }
void PlayerData::DeResigterOnSpinsChange(const platform::Action<int>& listener) { OnSpinsChange.Remove(listener); }
void PlayerData::ResigterOnSelectedBallChange(platform::Action<> listener) {
  OnSelectedBallChange.Add(std::move(listener));
}
void PlayerData::DeResigterOnSelectedBallChange(const platform::Action<>& listener) {
  OnSelectedBallChange.Remove(listener);
}

int PlayerData::GetInt(const std::string& key, int defaultVal) { return Prefs::GetInt(key, defaultVal); }
void PlayerData::SetInt(const std::string& key, int val) { Prefs::SetInt(key, val); }
std::string PlayerData::GetString(const std::string& key, const std::string& defaultVal) {
  return Prefs::GetString(key, defaultVal);
}
void PlayerData::SetString(const std::string& key, const std::string& str) { Prefs::SetString(key, str); }
void PlayerData::SetFloat(const std::string& key, float str) { Prefs::SetFloat(key, str); }
float PlayerData::GetFloat(const std::string& key) { return Prefs::GetFloat(key, 0.0f); }
