// Level parameters, win bookkeeping and the result panel, on small fixtures.
#include <gtest/gtest.h>

#include "content/LevelTuning.h"
#include "gameplay/CanvasController.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ScoreUpdate.h"
#include "gameplay/battle/AnemySpawner.h"
#include "playerdata/CoinsInFlight.h"
#include "playerdata/PlayerData.h"
#include "support/TestWorld.h"

namespace {

using platform::Prefs;

// The level's definition (with the level manager's classic values: 500 points
// per level, odds from 8 down to 2) reaches the run state and the enemy base
// when the level manager wakes.
TEST(LevelParameters, FollowTheLevelIndex) {
  content::LevelTuning classic;
  classic.thresholdPerLevel = 500;
  classic.maxRichProbablity = 8;
  classic.minRichProbablity = 2;
  struct Case {
    int level, threshold, odds;
    bool hiding;
    float spawnInterval;
    int enemyHealth;
  };
  const Case cases[] = {
      {0, 500, 8, false, 3.0f, 0},   {1, 500, 7, false, 3.0f, 5},     {2, 1000, 7, false, 1.5f, 10},
      {3, 1500, 6, false, 1.0f, 15}, {10, 5000, 3, false, 0.3f, 50},  {11, 5500, 2, true, 0.3f, 55},
      {12, 6000, 2, true, 0.3f, 60}, {42, 21000, 2, true, 0.3f, 210},
  };
  // (Normal levels, and index 10, the rest after level 10's battle, whose
  // odds are kinder by the tuning's restRicherBy; battles set their own base.)
  for (const Case& c : cases) {
    testing_support::TestWorld tw;
    LevelManager* level = nullptr;
    AnemySpawner* enemy = nullptr;
    tw.world().Build([&] {
      level = &platform::CreateObject("Level").Add<LevelManager>();
      level->start = content::DefineLevel(classic, c.level).run;
      enemy = &platform::CreateObject("Enemy").Add<AnemySpawner>();
      level->Enemy = *enemy;
      auto& layouts = platform::CreateObject("Layouts");
      for (int i = 0; i < 3; ++i) platform::CreateObject("Variant", &layouts.transform()).SetActive(false);
      level->levelParent = layouts;
    });
    SCOPED_TRACE(c.level);
    EXPECT_EQ(GameManager::WinningThreshHold, c.threshold);
    const int odds = c.odds + (c.level == 10 ? classic.restRicherBy : 0);
    EXPECT_EQ(GameManager::probablity, odds);
    EXPECT_EQ(GameManager::HideProbablity, odds);
    EXPECT_EQ(GameManager::canStartHidePath, c.hiding);
    EXPECT_FLOAT_EQ(enemy->timeBetweenEnemySpawn, c.spawnInterval);
    EXPECT_EQ(enemy->maxHealth, c.enemyHealth);
    EXPECT_TRUE(GameManager::isControllerOn);
    EXPECT_FALSE(GameManager::isGameOver);
    EXPECT_EQ(GameManager::level().index, c.level);
    EXPECT_EQ(level->Level(), c.level);
    // The run starts with 0.26 of the threshold, in 32-bit float and truncated.
    EXPECT_EQ(GameManager::CurrentMoney, static_cast<int>(static_cast<float>(c.threshold) * 0.26f));
    int shown = 0;
    for (auto* v : level->levelParent->transform().children()) shown += v->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
  }
}

// Below Normal gives no star, Normal to Rich one, Business and Bling two. The rows with an earlier
// result show that a worse win leaves it alone, as Poor over 2 stays 2, and that a better one
// replaces it.
TEST(WinStars, FollowTheStatusAndTheLevelKeepsItsBest) {
  struct Case {
    welthStatus status;
    int before;  // -1: the level has no stars yet
    int after;
  };
  const Case cases[] = {
      {welthStatus::Poor, -1, 0},      {welthStatus::BelowNormal, -1, 0}, {welthStatus::Normal, -1, 1},
      {welthStatus::BelewRich, -1, 1}, {welthStatus::Rich, -1, 1},        {welthStatus::Business, -1, 2},
      {welthStatus::Bling, -1, 2},     {welthStatus::Poor, 2, 2},         {welthStatus::Rich, 2, 2},
      {welthStatus::Business, 1, 2},
  };
  for (const Case& c : cases) {
    // A world for each row, so stars stored by one row are not taken as the earlier best of the
    // next.
    testing_support::TestWorld fresh;
    ScoreUpdate* level = nullptr;
    fresh.world().Build([&] { level = &platform::CreateObject("Score").Add<ScoreUpdate>(); });
    if (c.before >= 0) Prefs::SetInt("levelStars0", c.before);
    GameManager::welthStatus = c.status;
    level->CompleteWin();
    // The default of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(Prefs::GetInt("levelStars0", -1), c.after) << static_cast<int>(c.status) << " over " << c.before;
  }
}

// Wires the score keeper, the canvas and the result panel together as far as a win or loss needs
// them. Tests raise the GameManager events and follow them into texts, preferences and coins.
class WinBookkeeping : public ::testing::Test {
 protected:
  WinBookkeeping() {
    tw.world().Build([&] {
      auto& hud = platform::CreateObject("HUD");
      cc = &hud.Add<CanvasController>();
      cc->scoreText = platform::CreateObject("Score").Add<platform::Text>();
      cc->LevelPanelscoreText = platform::CreateObject("ScoreLine").Add<platform::Text>();
      auto& panelObj = platform::CreateObject("CompletePanel");
      panel = &panelObj.Add<GameCompleteUIPanel>();
      panel->rewardTxt = platform::CreateObject("Reward").Add<platform::Text>();
      panel->TitleTxt = platform::CreateObject("Title").Add<platform::Text>();
      panel->X2Panel = platform::CreateObject("X2");
      // Starts hidden, so seeing it active later means that the outcome opened it.
      panelObj.SetActive(false);
      cc->CompletePanel = panelObj;
      score = &platform::CreateObject("Score").Add<ScoreUpdate>();
      score->cc = *cc;
    });
  }
  testing_support::TestWorld tw;
  CanvasController* cc = nullptr;
  GameCompleteUIPanel* panel = nullptr;
  ScoreUpdate* score = nullptr;
};

// The win is saved the moment it comes (stars, the unlock and the reward
// owed together), so a game that closes or dies before the panel opens keeps
// it; the panel still opens 3 s later.
TEST_F(WinBookkeeping, AWinIsSavedAtOnceAndItsPanelOpensThreeSecondsLater) {
  GameManager::BeginLevel({.index = 3});
  Prefs::SetInt("Level", 3);
  GameManager::CurrentMoney = 1234;
  GameManager::welthStatus = welthStatus::Rich;
  GameManager::CallOnGameWin();
  EXPECT_EQ(cc->scoreText->text, "1234");
  EXPECT_EQ(cc->LevelPanelscoreText->text, "Score : 1,234");
  EXPECT_EQ(panel->reward, 1480);
  EXPECT_EQ(panel->rewardTxt->text, "Reward :1,480");
  EXPECT_EQ(Prefs::GetInt("levelStars3", -1), 1);
  EXPECT_EQ(Prefs::GetInt("Level", 0), 4);
  EXPECT_EQ(Prefs::GetInt(CoinsInFlight::kOwedReward, 0), 1480);
  tw.StepSeconds(2.9);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  tw.StepSeconds(0.2);
  EXPECT_EQ(Prefs::GetInt("Level", 0), 4);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->TitleTxt->text, "Complete");
  EXPECT_FALSE(GameManager::isControllerOn);

  // Collect pays the reward once; nothing after that pays it again.
  int coins = PlayerData::Coins();
  panel->OnCollectButtonClick();
  EXPECT_EQ(PlayerData::Coins(), coins + 1480);
  EXPECT_FALSE(panel->X2Panel->activeSelf());
  panel->OnCollectButtonClick();
  panel->PayBeforeLeaving();
  EXPECT_EQ(PlayerData::Coins(), coins + 1480);
  EXPECT_FALSE(Prefs::HasKey(CoinsInFlight::kOwedReward)) << "nothing is owed once it is collected";
}

TEST_F(WinBookkeeping, OnlyTheFirstUncompletedLevelUnlocksTheNext) {
  struct Case {
    int selected, levelBefore, levelAfter;
  };
  const Case cases[] = {{3, 3, 4}, {3, 4, 4}, {1, 4, 4}, {0, 0, 1}};
  for (const Case& c : cases) {
    GameManager::BeginLevel({.index = c.selected});
    Prefs::SetInt("Level", c.levelBefore);
    score->LevelComplete();
    EXPECT_EQ(Prefs::GetInt("Level", 0), c.levelAfter) << c.selected << "/" << c.levelBefore;
  }
}

TEST_F(WinBookkeeping, TheFirstWinScoresAndTheRunsFirstOutcomeStands) {
  GameManager::CurrentMoney = 100;
  GameManager::CallOnGameWin();
  // A second win that counted would turn the reward into 480 and the score into 400.
  GameManager::CurrentMoney = 400;
  GameManager::CallOnGameWin();  // another hit on the enemy base
  GameManager::CallGameOver();   // an enemy at the cannon before the panel shows
  EXPECT_EQ(panel->reward, 120);
  EXPECT_EQ(cc->scoreText->text, "100");
  // Well past the three seconds, so a delayed effect of the later win or of the loss would show by
  // now.
  tw.StepSeconds(3.5);
  EXPECT_EQ(panel->TitleTxt->text, "Complete");
  EXPECT_EQ(panel->reward, 120);
  EXPECT_EQ(Prefs::GetInt("Level", 0), 1);  // one unlock, not one per win
}

TEST_F(WinBookkeeping, TheLoseFormPays500WithTheDoublingHidden) {
  // Unlike a win, a loss opens the panel in the same call, with no time stepped.
  GameManager::CallGameOver();
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->TitleTxt->text, "Try Again");
  EXPECT_EQ(panel->rewardTxt->text, "Reward :500");
  EXPECT_FALSE(panel->X2Panel->activeSelf());
  int coins = PlayerData::Coins();
  panel->OnCollectButtonClick();
  EXPECT_EQ(PlayerData::Coins(), coins + 500);
  // Shown again, the panel still holds the one result it paid.
  panel->gameObject().SetActive(false);
  // Opening the panel again must not make its reward payable a second time.
  panel->gameObject().SetActive(true);
  GameManager::CallOnGameWin();  // a hit on the enemy base after the loss
  panel->OnCollectButtonClick();
  EXPECT_EQ(PlayerData::Coins(), coins + 500);
  EXPECT_EQ(panel->TitleTxt->text, "Try Again");
  // Asks for the key itself, since even a stored 0 would mean that the win after the loss was
  // recorded.
  EXPECT_FALSE(Prefs::HasKey("levelStars0"));
}

TEST_F(WinBookkeeping, EveryHitOnTheEnemyBaseWinsAndMovesItsBar) {
  auto& fill = platform::CreateObject("Fill").Add<platform::Image>();
  cc->enemyHealthFill = fill;
  int wins = 0;
  // Kept in a variable because the same action is needed again to remove it.
  platform::Action<> count([&wins] { ++wins; });
  GameManager::RegisterOnGameWin(count);
  // The arguments are full and remaining health: 7 of 10 fills 0.7 of the bar, and -2 is held at
  // 0. The event is static, so it can be raised without a spawner in the world.
  AnemySpawner::healthReduce.Invoke(10, 7);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.7f);
  AnemySpawner::healthReduce.Invoke(10, -2);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);
  // Full health of 0 leaves nothing to divide by, yet the hit must still count as a win.
  AnemySpawner::healthReduce.Invoke(0, 0);  // the first level's base has no health
  EXPECT_EQ(wins, 3);
  // The listener refers to a local counter while the event outlives the test, so it has to go
  // before the test ends.
  GameManager::DeRegisterOnGameWin(count);
}

}  // namespace
