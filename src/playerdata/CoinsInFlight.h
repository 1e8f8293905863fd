// CoinsInFlight: coins the game has promised the player and not yet put in
// their balance, kept in the preferences store so that a game that dies
// before it pays them pays them at its next start, once.
//
// Two keys, each an int that a save without it reads as 0 (nothing owed):
//   "owedReward"    a result panel's reward, from the moment the run's outcome
//                   is saved (in the same transaction) until it is collected;
//   "spinInFlight"  the prize of a spin, from the moment it is spent (in the
//                   same transaction) until its wheel stops.
// Each holds a sum, so that two games on one save promising at once add up
// instead of writing over each other; a payment takes its own amount off, and
// the key goes when a payment leaves nothing (0 reads as nothing owed too).
// Main thread only.
#pragma once

#include <optional>
#include <string>

struct CoinsInFlight {
  static constexpr const char* kOwedReward = "owedReward";
  static constexpr const char* kSpinInFlight = "spinInFlight";

  /// What `key` holds, in coins (0 when absent or not a positive number).
  static int Held(const char* key);
  /// Adds `amount` (negative: takes it back) to what `key` holds. Joins the
  /// caller's transaction, so the promise is saved with what it comes from;
  /// while another program holds the store's lock the amount waits and is
  /// added to what the file holds once it goes.
  static void Promise(const char* key, int amount);
  /// Pays a promise: up to `amount` of what `key` holds goes into the coins
  /// and off `key`, in one transaction. Returns the coins paid, less than
  /// `amount` only when another start of the game paid them already (one
  /// line says so). A claim on the store as it stands: while another program
  /// holds its write lock nothing is paid and none is returned; the promise
  /// stays saved. `what` names it in the refusal's line ("<what>: saving is
  /// blocked, try again"); "" says nothing.
  static std::optional<int> Pay(const char* key, int amount, const std::string& what = "");
  /// Pays as Pay does, with no line on a refusal; a payment refused under
  /// another program's lock is tried again while the game closes (the store
  /// waits for the lock then), and only if the lock outlasts that wait does it
  /// stay owed for the next start, with the one line `ifLeftOwed`. True when
  /// paid now.
  static bool PayNowOrAsTheGameCloses(const char* key, int amount, const std::string& ifLeftOwed);
  /// Takes `amount` off `key` without paying it (a spin whose screen was left).
  static void Withdraw(const char* key, int amount);
  /// At a start: whatever a run that ended before paying left under either
  /// key is paid into the coins, with one line each, and the keys go. While
  /// another program holds the store's lock it stays owed for a later start
  /// (one line).
  static void PayWhatAnEndedRunOwed();
};
