/*
 * Checks tweens by stepping a test world frame by frame and reading the values and callback counts
 * they leave behind. The fixture holds one world and one object to move; a test starts tweens,
 * advances to a chosen time and compares the result with what the motion should give there. StepTo
 * takes absolute times that may only grow within a test, while StepFrames and StepSeconds go on
 * from the current frame. The Ease tests at the end need no world and call EaseValue directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  TestWorld tw;
  GameObject& obj = CreateObject("Mover");
  float x() const { return obj.transform().localPosition().x; }
  // Tweens made before the first frame start with frame 1, so after n frames
  // they have run n/60 s.
  void StepTo(double seconds) { tw.StepFrames(static_cast<int>(seconds * 60 + 0.5) - Time::frameCount()); }
};

// Passes take 1 s each. The third goes forward again, so 2.25 s gives 0.25 * 10 = 2.5; the fourth
// comes back, so 3.75 s gives 10 - 7.5 = 2.5. An even number of passes ends at the start value.
TEST_F(TweenTest, PingPongGoesBackAndForthAndCountsEachWayAsAPass) {
  int completed = 0;
  Tween::MoveLocalX(obj, 10, 1).SetLoop(LoopType::PingPong, 4).OnComplete([&] { ++completed; });
  struct Case {
    double t;
    float x;
  };
  for (Case c : {Case{0.5, 5}, {1.0, 10}, {1.5, 5}, {2.0, 0}, {2.25, 2.5f}, {3.75, 2.5f}}) {
    StepTo(c.t);
    EXPECT_NEAR(x(), c.x, 1e-3) << "at " << c.t << " s";
  }
  EXPECT_EQ(completed, 0);
  StepTo(4.0);
  EXPECT_NEAR(x(), 0, 1e-4);
  EXPECT_EQ(completed, 1);
  StepTo(5.0);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(x(), 0, 1e-4);
}

TEST_F(TweenTest, RestartJumpsBackToTheStartAfterEachPass) {
  obj.transform().localPosition({2, 0, 0});
  int completed = 0;
  Tween::MoveLocalX(obj, 12, 1).SetLoop(LoopType::Restart, 3).OnComplete([&] { ++completed; });
  StepTo(0.9);
  EXPECT_NEAR(x(), 11, 1e-3);
  // StepTo adds only the 12 frames missing between frame 54 and frame 66. The half it adds rounds
  // to the nearest frame, so a product just under a whole number does not lose one.
  StepTo(1.1);
  EXPECT_NEAR(x(), 3, 1e-3);  // from the start value again, not on the way back
  StepTo(2.5);
  EXPECT_NEAR(x(), 7, 1e-3);
  StepTo(3.0);
  EXPECT_NEAR(x(), 12, 1e-4);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DelayAppliesBeforeTheFirstPassOnlyAndTakesTheStartValueWhenItEnds) {
  int updates = 0;
  Tween::MoveLocalX(obj, 10, 1).SetDelay(0.5f).SetLoop(LoopType::Restart).OnUpdate([&] { ++updates; });
  StepTo(0.25);
  EXPECT_EQ(updates, 0);
  obj.transform().localPosition({4, 0, 0});  // moved by another writer during the delay
  StepTo(0.5);
  EXPECT_NEAR(x(), 4, 1e-4);
  // Half a pass from 4 to 10 gives 7; a start value taken at creation would give 5.
  StepTo(1.0);
  EXPECT_NEAR(x(), 7, 1e-3);
  StepTo(1.75);  // second pass, no second delay
  EXPECT_NEAR(x(), 5.5f, 1e-3);
}

TEST_F(TweenTest, PauseResumeAndCancelById) {
  int completed = 0;
  TweenId id = Tween::MoveLocalX(obj, 10, 1).OnComplete([&] { ++completed; });
  StepTo(0.5);
  Tween::Pause(id);
  tw.StepSeconds(1);
  EXPECT_NEAR(x(), 5, 1e-3);
  // A paused tween still counts as running; only its time stands still, so the 0.25 s after Resume
  // lead from 5 to 7.5.
  EXPECT_TRUE(Tween::IsRunning(id));
  Tween::Resume(id);
  tw.StepSeconds(0.25);
  EXPECT_NEAR(x(), 7.5f, 1e-3);

  Tween::Cancel(id);
  EXPECT_FALSE(Tween::IsRunning(id));
  tw.StepSeconds(1);
  EXPECT_NEAR(x(), 7.5f, 1e-3);
  EXPECT_EQ(completed, 0);

  // The cancelled id is stale: it must not reach a new tween in the same slot.
  TweenId next = Tween::MoveLocalX(obj, 0, 1);
  EXPECT_EQ(next.index, id.index);
  Tween::Pause(id);
  Tween::Cancel(id);
  // Halfway from 7.5 to 0; had the stale id stopped the new tween, x would still be 7.5.
  tw.StepSeconds(0.5);
  EXPECT_TRUE(Tween::IsRunning(next));
  EXPECT_NEAR(x(), 3.75f, 1e-3);
}

TEST_F(TweenTest, ATweenWhoseTargetOrOwnerIsDestroyedEndsWithoutACall) {
  GameObject& other = CreateObject("Owner");
  Component& owner = other.Add<RectTransform>();
  int calls = 0;
  TweenId onTarget = Tween::MoveLocalX(obj, 10, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  // A value tween moves no object, so SetOwner ties its life to a component, and destroying that
  // component's object has to end it.
  TweenId owned = Tween::Value(0, 1, 1, [&](float) { ++calls; }).SetOwner(owner).OnComplete([&] { ++calls; });
  StepTo(0.5);
  int before = calls;
  Destroy(obj);
  Destroy(other);
  tw.StepSeconds(1);
  EXPECT_EQ(calls, before);
  EXPECT_FALSE(Tween::IsRunning(onTarget));
  EXPECT_FALSE(Tween::IsRunning(owned));
  EXPECT_EQ(World::Get().Service<TweenSystem>().Count(), 0u);
  EXPECT_TRUE(tw.log().Lines().empty());
}

TEST_F(TweenTest, AChainStartedFromCompletionCallbacksMovesEveryFrameWithoutGapOrDoubleStep) {
  // Steps of 0.1 s (6 frames), each from z = k to k + 1, the next started on completion.
  std::function<void()> step = [&] {
    float z = obj.transform().position().z;
    Tween::MoveZ(obj, z + 1, 0.1f).OnComplete(step);
  };
  // The callback refers to step itself, so step must outlive the frames run here. A tween ending
  // in frame 6 starts its successor in that same frame: moving it at once would put z ahead of f /
  // 6, and starting it late would leave z behind from frame 7 on.
  step();
  for (int f = 1; f <= 36; ++f) {
    tw.StepFrames(1);
    ASSERT_NEAR(obj.transform().position().z, f / 6.0f, 1e-4) << "frame " << f;
  }
  // The sixth tween ends in frame 36, where its callback has already started the seventh.
  EXPECT_EQ(World::Get().Service<TweenSystem>().Count(), 1u);
}

TEST_F(TweenTest, ATweenCreatedDuringAFrameFirstMovesInTheNextFrame) {
  struct Starter : Component {
    GameObject* target = nullptr;
    void EveryFrame() override {
      if (Time::frameCount() == 3) Tween::MoveLocalX(*target, 6, 0.1f);
    }
  };
  // The tween is made inside frame 3, which must leave x alone; frame 4 is the first of its six
  // and moves x by 6 / 6 = 1.
  obj.Add<Starter>().target = &obj;
  tw.StepFrames(3);
  EXPECT_EQ(x(), 0);
  tw.StepFrames(1);
  EXPECT_NEAR(x(), 1, 1e-4);
}

TEST_F(TweenTest, ZeroDurationPingPongFlipsOncePerFrame) {
  Tween::MoveLocalX(obj, 4, 0).SetLoop(LoopType::PingPong);
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    tw.StepFrames(1);
    seen.push_back(x());
  }
  EXPECT_EQ(seen, (std::vector<float>{4, 0, 4, 0}));
}

TEST_F(TweenTest, ScaleAndAnchoredTweensWriteTheirProperty) {
  auto& rt = obj.Add<RectTransform>();
  rt.anchoredPosition = {100, 200};
  Tween::Scale(obj, {2, 3, 1}, 0.5f);
  Tween::MoveAnchoredY(rt, 0, 0.5f).SetEase(Ease::OutQuad);
  Tween::MoveAnchored(rt, {0, 0}, 0.5f).SetDelay(1);  // x and y, after the y tween is done
  StepTo(0.25);
  EXPECT_NEAR(obj.transform().localScale().y, 2, 1e-4);
  EXPECT_NEAR(rt.anchoredPosition.y, 50, 1e-3);  // out-quad: three quarters of the way at half time
  EXPECT_EQ(rt.anchoredPosition.x, 100);
  // The delayed tween began at 1 s from (100, 0), so halfway through x is 50 and y stays 0.
  StepTo(1.25);
  EXPECT_NEAR(rt.anchoredPosition.x, 50, 1e-3);
  EXPECT_NEAR(rt.anchoredPosition.y, 0, 1e-4);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  int completed = 0;
  Tween::MoveLocalX(obj, 1, 0.1f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([&] { ++completed; });
  tw.StepFrames(6);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tw.log().Count(LogLevel::Error), 6u);
  EXPECT_TRUE(tw.log().Contains("tween onUpdate: boom"));
}

TEST(Ease, EndsAndMidpoints) {
  // An ease added to the enum after InOutBounce would go unchecked here.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0), 0) << EaseName(static_cast<Ease>(e));
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1), 1) << EaseName(static_cast<Ease>(e));
  }
  struct Case {
    Ease ease;
    float half;
  };
  // The In and Out forms of a curve mirror each other, so their midpoints add up to 1: 0.29289 +
  // 0.70711 for sine, -0.08770 + 1.08770 for back.
  for (Case c : {Case{Ease::Linear, 0.5f},
                 {Ease::InOutSine, 0.5f},
                 {Ease::InSine, 0.29289f},
                 {Ease::OutSine, 0.70711f},
                 {Ease::InQuad, 0.25f},
                 {Ease::OutQuad, 0.75f},
                 {Ease::InCubic, 0.125f},
                 {Ease::OutBack, 1.08770f},
                 {Ease::InBack, -0.08770f},
                 {Ease::OutBounce, 0.765625f},
                 {Ease::InOutExpo, 0.5f}})
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-4) << EaseName(c.ease);
  EXPECT_NEAR(EaseValue(Ease::InOutSine, 0.25f), 0.14645f, 1e-4);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1);  // overshoots before it settles
}

TEST(Ease, SineCurvesFollowTheTrigonometricOnesAndRiseSteadily) {
  // The sine eases are computed without libm: exact at 0, 0.5 (in-out) and
  // 1, within 1e-4 of the cosine and sine everywhere else, and never falling.
  EXPECT_EQ(EaseValue(Ease::InOutSine, 0.5f), 0.5f);
  const double pi = 3.14159265358979323846;
  float previous[3] = {0, 0, 0};
  for (int i = 0; i <= 4096; ++i) {
    // Dividing by a power of two keeps t exact in a float, so the middle, i = 2048, is hit
    // precisely.
    const float t = static_cast<float>(i) / 4096;
    const double want[3] = {1 - std::cos(t * pi / 2), std::sin(t * pi / 2), (1 - std::cos(t * pi)) / 2};
    const Ease eases[3] = {Ease::InSine, Ease::OutSine, Ease::InOutSine};
    for (int k = 0; k < 3; ++k) {
      const float got = EaseValue(eases[k], t);
      EXPECT_NEAR(got, want[k], 1e-4) << EaseName(eases[k]) << " at " << t;
      EXPECT_GE(got, previous[k]) << EaseName(eases[k]) << " at " << t;
      previous[k] = got;
    }
  }
}

}  // namespace
