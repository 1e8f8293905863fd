/*
 * Checks that the win and game-over events run a registered listener once per raise and stop after
 * its removal; both events share one counter, so the expected numbers carry on: 0, 2, still 2,
 * then 3.
 */
#include <gtest/gtest.h>

#include "gameplay/GameManager.h"
#include "platform/core/World.h"

namespace {

int calls = 0;
void Count() { ++calls; }

TEST(GameManagerEvents, ListenersRunPerRegistrationAndNotAfterRemoval) {
  platform::World world;  // the events are its run state's
  // The counter is global and outlives the World, so a repeated run needs it zeroed.
  calls = 0;
  GameManager::CallGameOver();  // nobody listening: nothing happens
  GameManager::CallOnGameWin();
  EXPECT_EQ(calls, 0);

  GameManager::RegisterOnGameWin(Count);
  GameManager::CallOnGameWin();
  GameManager::CallOnGameWin();
  EXPECT_EQ(calls, 2);
  GameManager::DeRegisterOnGameWin(Count);
  GameManager::CallOnGameWin();
  EXPECT_EQ(calls, 2);

  GameManager::RegisterOnGameOver(Count);
  bool before = GameManager::isGameOver;
  GameManager::CallGameOver();
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(GameManager::isGameOver, before);  // raising changes no field
  GameManager::DeRegisterOnGameOver(Count);
}

}  // namespace
