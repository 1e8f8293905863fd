// GameManager: the state of the current level run, shared by the level's
// components through static fields, and the game-over and game-win events.
// Not saved; lives for the whole app and survives scene loads. The level
// scene resets the fields it owns at each level start.
#pragma once

#include <optional>

#include "ads/HouseAdCatalogue.h"
#include "gameplay/welthStatus.h"
#include "notifications/PendingReward.h"
#include "platform/core/Event.h"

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
