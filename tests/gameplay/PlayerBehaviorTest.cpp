/*
 * Drives one PlayerBehaviorController by hand, through its points, its trigger contacts and its
 * press handler, and checks what comes out. The fixture begins a level of 500 points with 130 in
 * hand, hooks up two counting listeners, dresses a body with one piece per outfit and steps a
 * frame. Results are read from GameManager's run state, the animator, the counter text and the two
 * global counts. Wins and losses arrive after a delay, so those tests step the clock to just
 * before and just after it.
 */
#include <gtest/gtest.h>

#include "gameplay/GameManager.h"
#include "gameplay/PlayerBehaviorController.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;

// Global because the listeners are plain functions with no fixture to write to; the fixture's
// constructor zeroes them for each test.
int wins = 0, losses = 0;
void CountWin() { ++wins; }
void CountLoss() { ++losses; }

class PlayerBehaviorTest : public ::testing::Test {
 protected:
  PlayerBehaviorTest() {
    wins = losses = 0;
    // A level of threshold 500, which starts at 0.26 of it.
    GameManager::BeginLevel({.winningThreshold = 500, .startMoney = 130});
    GameManager::RegisterOnGameWin(CountWin);
    GameManager::RegisterOnGameOver(CountLoss);
    GameObject& player = platform::CreateObject("Character");
    GameObject& body = platform::CreateObject("Body", &player.transform());
    auto& anim = body.Add<platform::Animator>();
    behaviour = &player.Add<PlayerBehaviorController>();
    behaviour->anim = anim;
    // Makes a piece as a child of the body, where Worn() looks, and the name given here is the one
    // Worn() reports.
    auto outfit = [&](const char* name) {
      GameObject& piece = platform::CreateObject(name, &body.transform());
      return PlayerBehaviorController::Objects{piece};
    };
    behaviour->PoorOutFit = outfit("Poor");
    behaviour->belowNormalOutFit = outfit("BelowNormal");
    behaviour->normalOutFit = outfit("Normal");
    behaviour->belowRichOutFit = outfit("BelowRich");
    behaviour->richOutFit = outfit("Rich");
    behaviour->busniessOutFit = outfit("Business");
    behaviour->billingOutFit = outfit("Bling");
    behaviour->mustOnObjects = outfit("Head");
    auto& ui = platform::CreateObject("Counter");
    behaviour->statusTxt = ui.Add<platform::Text>();
    // Stepped last, once the outfits, the animator and the text are wired, so the tests begin with
    // a controller that has already dressed the body.
    tw.StepFrames(1);
  }
  // Runs before the members are destroyed, so the World that holds the events is still there when
  // the listeners are removed.
  ~PlayerBehaviorTest() override {
    GameManager::DeRegisterOnGameWin(CountWin);
    GameManager::DeRegisterOnGameOver(CountLoss);
  }
  // Joins the names of the body's active children in the order they were created, so Head comes
  // last. An outfit left on by mistake shows up in the result, as in "Poor+Rich+Head".
  std::string Worn() const {
    std::string worn;
    for (auto* child : behaviour->anim->transform().children())
      if (child->gameObject().activeSelf()) worn += (worn.empty() ? "" : "+") + child->gameObject().name();
    return worn;
  }
  // Makes a new tagged trigger on each call. The tests pass it straight to OnTriggerEntry, so no
  // physical overlap has to be arranged.
  platform::Collider& Contact(const char* tag) {
    GameObject& o = platform::CreateObject(tag);
    o.tag(tag);
    auto& box = o.Add<platform::BoxCollider>();
    box.isTrigger = true;
    return box;
  }

  testing_support::TestWorld tw;
  PlayerBehaviorController* behaviour = nullptr;
};

TEST_F(PlayerBehaviorTest, StartsAtAQuarterOfTheThresholdDressedForIt) {
  EXPECT_EQ(behaviour->currentPoint, 130);
  // 130 lies between 125 and 249, the BelowNormal range for a threshold of 500.
  EXPECT_EQ(GameManager::welthStatus, welthStatus::BelowNormal);
  EXPECT_EQ(Worn(), "BelowNormal+Head");
  EXPECT_EQ(behaviour->statusTxt->text, "130");
  EXPECT_TRUE(behaviour->anim->GetBool("Good"));
  // The run's money is the points on the counter from the start, so a win
  // without a pick-up scores them rather than the level start's random draw.
  EXPECT_EQ(GameManager::CurrentMoney, 130);
}

TEST_F(PlayerBehaviorTest, StatusFollowsThePointsAtEachBoundary) {
  struct Case {
    int points;
    welthStatus status;
    const char* outfit;
  };
  // The boundaries lie at 1/4, 1/2, 3/4, 1, 1.5 and 2 times the threshold of 500. Each is tested
  // with the last point below it and the first point on it, such as 124 and 125. Points below zero
  // still count as Poor.
  const Case cases[] = {
      {0, welthStatus::Poor, "Poor"},
      {124, welthStatus::Poor, "Poor"},
      {125, welthStatus::BelowNormal, "BelowNormal"},
      {249, welthStatus::BelowNormal, "BelowNormal"},
      {250, welthStatus::Normal, "Normal"},
      {374, welthStatus::Normal, "Normal"},
      {375, welthStatus::BelewRich, "BelowRich"},
      {499, welthStatus::BelewRich, "BelowRich"},
      {500, welthStatus::Rich, "Rich"},
      {749, welthStatus::Rich, "Rich"},
      {750, welthStatus::Business, "Business"},
      {999, welthStatus::Business, "Business"},
      {1000, welthStatus::Bling, "Bling"},
      {-40, welthStatus::Poor, "Poor"},
  };
  for (const Case& c : cases) {
    behaviour->currentPoint = c.points;
    behaviour->ChangeStatus();
    EXPECT_EQ(GameManager::welthStatus, c.status) << c.points;
    EXPECT_EQ(Worn(), std::string(c.outfit) + "+Head") << c.points;
  }
}

// The animator's "Good" flag serves as the sign of a change of outfit: cleared by hand, it must
// stay false while the status holds and turn true once the status rises.
TEST_F(PlayerBehaviorTest, APickUpThatKeepsTheStatusDoesNotRedress) {
  tw.StepSeconds(1);  // OffParticle has long cleared nothing; clear "Good" by hand
  behaviour->anim->SetBool("Good", false);
  behaviour->moneyCollect();  // 180: still BelowNormal
  EXPECT_FALSE(behaviour->anim->GetBool("Good"));
  EXPECT_EQ(GameManager::CurrentMoney, 180);
  // Each pick-up adds 50, so seven take 180 to 530, and the last one, from 480, crosses 500 into
  // Rich.
  for (int i = 0; i < 7; ++i) behaviour->moneyCollect();  // 530: Rich
  EXPECT_EQ(GameManager::welthStatus, welthStatus::Rich);
  EXPECT_TRUE(behaviour->anim->GetBool("Good"));
  tw.StepSeconds(0.6);
  EXPECT_FALSE(behaviour->anim->GetBool("Good"));  // OffParticle, 0.5 s after the last pick-up
}

TEST_F(PlayerBehaviorTest, FallingBelowZeroLosesFiveSecondsLater) {
  behaviour->currentPoint = 30;
  // The contact takes 50, so 30 becomes -20; the points and the money are not held at zero. The
  // run ends at once, but the loss is raised only later.
  behaviour->OnTriggerEntry(Contact("MakePoor"));
  EXPECT_EQ(behaviour->statusTxt->text, "-20");
  EXPECT_EQ(GameManager::CurrentMoney, -20);
  EXPECT_TRUE(GameManager::isGameOver);
  EXPECT_FALSE(GameManager::isControllerOn);
  behaviour->OnTriggerEntry(Contact("MakePoor"));  // ignored once the run has ended
  EXPECT_EQ(behaviour->currentPoint, -20);
  // Together the two steps bracket the delay: no loss after 4.95 s, one after 5.05 s.
  tw.StepSeconds(4.95);
  EXPECT_EQ(losses, 0);
  tw.StepSeconds(0.1);
  EXPECT_EQ(losses, 1);
}

TEST_F(PlayerBehaviorTest, EnteringTheFinishTwiceWinsOnceASecondLater) {
  platform::Collider& finish = Contact("Finish");
  behaviour->OnTriggerEntry(finish);
  // The second entry comes while the first win is still pending and must not queue another.
  behaviour->OnTriggerEntry(finish);
  EXPECT_TRUE(GameManager::isGameOver);
  tw.StepSeconds(0.95);
  EXPECT_EQ(wins, 0);
  tw.StepSeconds(0.1);
  EXPECT_EQ(wins, 1);
  // Waits well past the delay, so a second win that came late would be counted.
  tw.StepSeconds(2);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 0);
}

// A press of 1.2 reaches the animator as a Speed of 0.6, and the release must bring it back to
// zero rather than leave the last value.
TEST_F(PlayerBehaviorTest, AReleasedPressSetsTheWalkSpeedToZero) {
  behaviour->onPressChanege(true, 1.2f);
  EXPECT_FLOAT_EQ(behaviour->anim->GetFloat("Speed"), 0.6f);
  behaviour->onPressChanege(false, 0);
  EXPECT_FLOAT_EQ(behaviour->anim->GetFloat("Speed"), 0.0f);
}

}  // namespace
