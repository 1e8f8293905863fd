// CoinsInFlight: the promise, the payment and the start's settling of coins
// on their way to the player, on the preferences store. Main thread only.
#include "playerdata/CoinsInFlight.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/store/PreferencesStore.h"
#include "playerdata/PlayerData.h"

using platform::Prefs;

namespace {

void Keep(const char* key, int coins) {
  if (coins > 0)
    Prefs::SetInt(key, coins);
  else if (Prefs::HasKey(key))
    Prefs::DeleteKey(key);  // nothing owed: the key goes, as in a save that never had it
}

}  // namespace

int CoinsInFlight::Held(const char* key) { return std::max(0, Prefs::GetInt(key, 0)); }

void CoinsInFlight::Promise(const char* key, int amount) {
  if (amount == 0) return;
  // An amount, as coins are: while another program holds the saved game it
  // waits and is added to what the file then holds, so a promise another
  // game made meanwhile is not written over.
  Prefs::Store().AddInt(key, amount, 0, INT_MAX);
}

std::optional<int> CoinsInFlight::Pay(const char* key, int amount, const std::string& what) {
  if (amount <= 0) return 0;
  int paid = 0;
  {
    // The look at what is owed, its payment and its removal are one batch,
    // which holds the store's write lock from the look: a start of another
    // game that pays it at this moment is seen, and it is not paid twice.
    // Without that lock the look would be at a file another program is
    // changing: nothing is paid, and the promise stays.
    auto payment = platform::PrefsTransaction::Claim(what);
    if (payment.refused()) return std::nullopt;
    const int held = Held(key);
    paid = std::min(amount, held);
    PlayerData::AddCoins(paid);
    Keep(key, held - paid);
  }
  if (paid < amount)
    platform::Log::Info("Coins owed: " + platform::Format::Grouped(amount - paid) + " of the " +
                        platform::Format::Grouped(amount) + " coins under '" + key +
                        "' were paid already by another start of the game");
  return paid;
}

bool CoinsInFlight::PayNowOrAsTheGameCloses(const char* key, int amount, const std::string& ifLeftOwed) {
  if (Pay(key, amount)) return true;
  // The key is one of this file's constants, so the pointer outlives the store.
  Prefs::Store().RetryAsTheGameCloses([key, amount] { return Pay(key, amount).has_value(); },
                                      [ifLeftOwed] { platform::Log::Warning(ifLeftOwed); });
  return false;
}

void CoinsInFlight::Withdraw(const char* key, int amount) { Promise(key, -amount); }

void CoinsInFlight::PayWhatAnEndedRunOwed() {
  struct Owed {
    const char* key;
    const char* what;
  };
  for (const Owed& owed : {Owed{kOwedReward, "a level's reward that was not collected"},
                           Owed{kSpinInFlight, "the prize of a spin that the game's end cut off"}}) {
    int held = 0;
    {
      auto settle = platform::PrefsTransaction::Claim("");
      held = Held(owed.key);
      if (settle.refused()) {
        if (held > 0)
          platform::Log::Warning("Coins owed: " + std::string(owed.what) + ", " + platform::Format::Grouped(held) +
                                 " coins, waits for a later start: another program holds the saved game");
        continue;
      }
      if (held <= 0 && !Prefs::HasKey(owed.key)) continue;
      PlayerData::AddCoins(held);
      Keep(owed.key, 0);
    }
    if (held > 0)
      platform::Log::Info("Coins owed: " + std::string(owed.what) + ", " + platform::Format::Grouped(held) +
                          " coins, is paid now");
  }
}
