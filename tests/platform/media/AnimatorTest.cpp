/*
 * Checks an Animator that plays clips, fires their timed events and switches state on a trigger.
 * The fixture builds a looping Walk and a one-shot Win whose events append names to fired, so
 * tests can count calls by name. Time moves either through the world's frames or by a direct
 * Advance call, which needs no frame.
 */
#include <gtest/gtest.h>

#include "platform/media/Animator.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

struct AnimatorFixture : ::testing::Test {
  testing_support::TestWorld tw;
  Animator* animator = nullptr;
  std::vector<std::string> fired;

  void SetUp() override {
    GameObject& o = CreateObject("Walker");
    animator = &o.Add<Animator>();
    auto walk = std::make_shared<AnimationClip>();
    walk->name = "Walk";
    walk->length = 1;
    walk->events = {{0.25f, [this] { fired.push_back("step"); }}, {0.75f, [this] { fired.push_back("step2"); }}};
    auto win = std::make_shared<AnimationClip>();
    win->name = "Win";
    win->length = 0.5f;
    win->loop = false;
    win->events = {{0, [this] { fired.push_back("cheer"); }}, {0.5f, [this] { fired.push_back("done"); }}};
    // Walk is added first, and the tests rely on it running without a Play call.
    animator->AddState(walk);
    animator->AddState(win);
    animator->AddTriggerTransition("Win", "Win");
  }
  long Count(const std::string& name) const { return std::count(fired.begin(), fired.end(), name); }
};

}  // namespace

TEST_F(AnimatorFixture, ClipEventsFireOncePerPass) {
  // Three whole passes and 0.1 s of a fourth, which stops short of the event at 0.25.
  tw.StepSeconds(3.1);
  EXPECT_EQ(Count("step"), 3);
  EXPECT_EQ(Count("step2"), 3);
  EXPECT_EQ(animator->passCount(), 3);
}

TEST_F(AnimatorFixture, LongAdvanceCoversEveryPass) {
  // 2.6 s passes 0.25, 1.25 and 2.25 but only 0.75 and 1.75, and leaves the clock 0.6 into the
  // third pass.
  animator->Advance(2.6f);
  EXPECT_EQ(Count("step"), 3);
  EXPECT_EQ(Count("step2"), 2);
  EXPECT_NEAR(animator->clipTime(), 0.6f, 1e-4f);
}

TEST_F(AnimatorFixture, DisabledAnimatorStandsStillAndFiresNothing) {
  tw.StepSeconds(0.5);  // past the first event
  ASSERT_EQ(Count("step"), 1);
  float before = animator->clipTime();
  animator->enabled(false);
  tw.StepSeconds(3.0);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_FLOAT_EQ(animator->clipTime(), before);
  animator->enabled(true);
  tw.StepSeconds(0.5);  // reaches 0.75 of the same pass
  EXPECT_EQ(Count("step2"), 1);
  EXPECT_EQ(Count("step"), 1);
}

TEST_F(AnimatorFixture, TriggerSwitchesStateOnceAndOneShotClipEndsHeld) {
  animator->SetTrigger("Win");
  EXPECT_TRUE(animator->GetTrigger("Win"));
  // Setting the trigger only records it; this frame takes the transition and clears the trigger,
  // so Win is entered once.
  tw.StepFrames(1);
  EXPECT_EQ(animator->currentState(), "Win");
  EXPECT_FALSE(animator->GetTrigger("Win"));
  tw.StepSeconds(2.0);
  EXPECT_EQ(Count("cheer"), 1);
  EXPECT_EQ(Count("done"), 1);
  EXPECT_FLOAT_EQ(animator->clipTime(), 0.5f);
}

TEST_F(AnimatorFixture, ParametersAndSpeedParameter) {
  animator->SetFloat("Speed", 2);
  animator->SetBool("Good", true);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2);
  EXPECT_FLOAT_EQ(animator->GetFloat("Rich"), 0);
  EXPECT_TRUE(animator->GetBool("Good"));
  EXPECT_FALSE(animator->GetBool("Lose"));
  animator->speedParameter = "Speed";
  // The float named by speedParameter scales the time: 0.2 s at speed 2 moves the clip by 0.4,
  // past the event at 0.25.
  animator->Advance(0.2f);
  EXPECT_NEAR(animator->clipTime(), 0.4f, 1e-5f);
  EXPECT_EQ(Count("step"), 1);
}

TEST_F(AnimatorFixture, ThrowingEventIsLoggedAndClockGoesOn) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Bad";
  clip->events = {{0.1f, [] { throw std::runtime_error("boom"); }}};
  animator->AddState(clip);
  animator->Play("Bad");
  tw.StepSeconds(0.5);
  EXPECT_TRUE(tw.log().Contains("boom"));
  EXPECT_NEAR(animator->clipTime(), 0.5f, 1e-3f);
}
