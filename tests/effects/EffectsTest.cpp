// Motion and press effects, and the two relays.
#include <gtest/gtest.h>

#include "effects/AnimationEvents.h"
#include "effects/ButtonInvoker.h"
#include "effects/CoustomScaleEffect.h"
#include "effects/DownArrowEffect.h"
#include "effects/MoveEffect.h"
#include "effects/PressEffect.h"
#include "effects/ScaleBtnEffect.h"
#include "effects/ScaleEffect.h"
#include "effects/WhipeEffect.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventTrigger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Each test puts its effects on elements of one stretched canvas, moves time forward through tw
// and then reads the transform. The expected numbers therefore come from the length, delay and
// loop of each effect, with a tolerance for frames that do not end exactly on the stepped time.
class Effects : public ::testing::Test {
 protected:
  Effects() {
    // Tests place the pointer themselves through Pointer(), so the service must not follow other
    // input.
    World::Get().Service<UiSystem>().followInput = false;
    World::Get().Build([&] {
      canvas = &CreateObject("Canvas");
      canvas->Add<Canvas>();
      canvas->Add<RectTransform>().Stretch();
    });
  }
  /// A 200x200 element at the canvas centre, built with `add` run on it.
  template <class F>
  GameObject& Element(F add) {
    GameObject* out = nullptr;
    World::Get().Build([&] {
      GameObject& o = CreateObject("Element", &canvas->transform());
      auto& rt = o.Add<RectTransform>();
      rt.sizeDelta = {200, 200};
      o.Add<Image>();
      // Runs after the rect and image are in place and still inside Build, so the fields set by
      // the caller are there when the effect is first activated.
      add(o);
      out = &o;
    });
    return *out;
  }
  static float ScaleX(GameObject& o) { return o.transform().localScale().x; }
  static float AnchoredX(GameObject& o) { return o.Get<RectTransform>()->anchoredPosition.x; }
  UiSystem& ui() { return World::Get().Service<UiSystem>(); }

  // Members are constructed before the constructor body runs, so the world is already up when the
  // body calls World::Get().
  testing_support::TestWorld tw;
  GameObject* canvas = nullptr;
};

TEST_F(Effects, APressShrinksTheElementAndReleaseOrSlidingOffBringsItBack) {
  GameObject& o = Element([](GameObject& e) {
    auto& p = e.Add<PressEffect>();
    p.minScale = {0.8f, 0.8f};
    p.maxScale = {1, 1};
  });
  tw.StepFrames(1);
  // The 200x200 element around this point spans 440 to 640 and 860 to 1060, so the later point
  // {10, 10} misses it.
  const Vec2 centre{540, 960};
  ui().Pointer(true, centre);
  tw.StepSeconds(0.32);
  EXPECT_NEAR(ScaleX(o), 0.8f, 1e-3);
  ui().Pointer(false, centre);
  tw.StepSeconds(0.1);
  ui().Pointer(true, centre);  // pressed again half way back: from where it is
  // Read before the next frame. A press that began again from a fixed scale would show up as a
  // jump, while 0.05 leaves room for one frame of movement.
  const float mid = ScaleX(o);
  tw.StepFrames(1);
  EXPECT_LT(std::abs(ScaleX(o) - mid), 0.05f);
  // The pointer is still down, so leaving the element has to bring the scale back without any
  // release.
  ui().Pointer(true, {10, 10});  // slides off
  tw.StepSeconds(0.32);
  EXPECT_NEAR(ScaleX(o), 1, 1e-3);

  // An object with its own trigger keeps it as it is.
  GameObject& other = Element([](GameObject& e) {
    // Added before PressEffect, which has to accept it: one trigger in total afterwards, with no
    // entries put into it.
    e.Add<PointerEventTrigger>();
    e.Add<PressEffect>().minScale = {0.5f, 0.5f};
  });
  tw.StepFrames(1);
  EXPECT_EQ(other.GetAllInChildren<PointerEventTrigger>().size(), 1u);
  EXPECT_TRUE(other.Get<PointerEventTrigger>()->triggers.empty());
}

TEST_F(Effects, AScaleButtonPulsesAfterItsFirstPauseAndGetsItsScaleBackWhenDestroyed) {
  GameObject& o = Element([](GameObject& e) {
    e.transform().localScale({2, 2, 1});
    e.Add<ScaleBtnEffect>();
  });
  tw.StepSeconds(0.19);
  EXPECT_FLOAT_EQ(ScaleX(o), 2);  // still in its first pause
  // This is 0.70 s in all: a pause of about 0.2 s, then a rise of 0.5 s that ends 0.1 above the
  // starting scale of 2.
  tw.StepSeconds(0.51);
  EXPECT_NEAR(ScaleX(o), 2.1f, 1e-3);
  tw.StepSeconds(0.5);
  EXPECT_NEAR(ScaleX(o), 2, 1e-3);  // and back
  // At 1.45 s the second rise is half done, near 2.05 at an even pace. After another 0.2 s pause
  // it would be only 0.05 s old, near 2.01, and miss the 2.02 below.
  tw.StepSeconds(0.25);
  EXPECT_GT(ScaleX(o), 2.02f);  // on again, without a pause
  // Destroyed in the middle of a rise, so the scale has to be put back by the removal itself. The
  // three frames after it would reveal a tween that still writes.
  World::Get().Destroy(*o.Get<ScaleBtnEffect>());
  EXPECT_FLOAT_EQ(ScaleX(o), 2);
  tw.StepFrames(3);
  EXPECT_FLOAT_EQ(ScaleX(o), 2);
}

TEST_F(Effects, AToggledScaleEffectGrowsFromNothingAtEveryActivation) {
  GameObject& o = Element([](GameObject& e) {
    auto& s = e.Add<CoustomScaleEffect>();
    s.isScaleUpAndDownOnToggle = true;
    s.maxScaleUp = {1.5f, 1.5f, 1};
  });
  // No frame has run yet, so activation itself has to set the zero.
  EXPECT_FLOAT_EQ(ScaleX(o), 0);
  tw.StepSeconds(1.52);
  EXPECT_NEAR(ScaleX(o), 1.5f, 1e-3);
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_FLOAT_EQ(ScaleX(o), 0);
  // Half of a growth that takes about 1.5 s at an even pace: 1.5 * 0.5 = 0.75.
  tw.StepSeconds(0.75);
  EXPECT_NEAR(ScaleX(o), 0.75f, 0.02f);
}

TEST_F(Effects, ArrowsAndSlides) {
  GameObject& bob = Element([](GameObject& e) {
    auto& d = e.Add<DownArrowEffect>();
    d.autoPlayEffect = true;
    d.yPosition = 50;
  });
  tw.StepFrames(1);
  auto& arrow = *bob.Get<DownArrowEffect>();
  const TweenId first = arrow.tweenId();
  EXPECT_TRUE(Tween::IsRunning(first));
  arrow.PlayEffect();  // already playing by itself: no second tween
  EXPECT_EQ(arrow.tweenId(), first);
  arrow.PauseTween();
  // Taken after the pause, so any later change comes from a tween that is not really paused.
  const float y = bob.Get<RectTransform>()->anchoredPosition.y;
  tw.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(bob.Get<RectTransform>()->anchoredPosition.y, y);
  arrow.ResumeTween();
  tw.StepSeconds(0.1);
  EXPECT_NE(bob.Get<RectTransform>()->anchoredPosition.y, y);

  GameObject& wipe = Element([](GameObject& e) {
    auto& w = e.Add<WhipeEffect>();
    w.endPos = {100, 0};
    w.time = 1;
    w.delay = 2;
  });
  tw.StepSeconds(2.0);  // its only delay
  EXPECT_NEAR(AnchoredX(wipe), 0, 2);
  // At 100 units a second, half a second of travel gives 50. The tolerance of 2 is worth 0.02 s of
  // travel.
  tw.StepSeconds(0.5);
  EXPECT_NEAR(AnchoredX(wipe), 50, 2);
  tw.StepSeconds(0.52);
  EXPECT_LT(AnchoredX(wipe), 5);  // jumped back and slides again at once
  // This is 3.52 s in all, 0.52 s into the second slide, so about 52. If the delay came before
  // each slide, the element would still be at 0.
  tw.StepSeconds(0.5);
  EXPECT_NEAR(AnchoredX(wipe), 50, 3);
}

TEST_F(Effects, AMoveEffectMovesTheAxesItIsGivenAndAnUnsetLoopRestarts) {
  struct Case {
    bool x, y;
    Vec2 at;  // after one second of its one-second move
  };
  for (const Case c : {Case{true, false, {80, 0}}, Case{false, true, {0, 40}}, Case{true, true, {80, 40}},
                       Case{false, false, {0, 0}}}) {
    GameObject& o = Element([&](GameObject& e) {
      auto& m = e.Add<MoveEffect>();
      m.moveOnx = c.x;
      m.moveOnY = c.y;
      m.coordinates = {80, 40};
      m.delyTime = 0;
      // A single run leaves the element resting at its end after 1.05 s, so the position can be
      // compared exactly and an axis that is switched off must still be 0.
      m.loopType = LoopType::Once;
    });
    tw.StepSeconds(1.05);
    EXPECT_EQ(o.Get<RectTransform>()->anchoredPosition, c.at);
  }
  GameObject& looping = Element([](GameObject& e) {
    auto& s = e.Add<ScaleEffect>();
    s.coordinates = {3, 3};
    s.delyTime = 0;
  });
  // The loop type is left unset. Half the way from 1 to 3 is 2. At 1.1 s a restart gives about
  // 1.2, where a way back would give 2.8 and a single run 3.
  tw.StepSeconds(0.5);
  EXPECT_NEAR(ScaleX(looping), 2, 0.05f);
  tw.StepSeconds(0.6);
  EXPECT_LT(ScaleX(looping), 1.3f);  // restarted from 1
}

TEST_F(Effects, AButtonInvokerPressesTheListedButtonsInOrderAndAnimationEventsCheckTheirIndex) {
  std::vector<std::string> pressed;
  Button *a = nullptr, *b = nullptr, *own = nullptr;
  World::Get().Build([&] {
    a = &CreateObject("A").Add<Button>();
    b = &CreateObject("B").Add<Button>();
    GameObject& o = CreateObject("Invoker");
    own = &o.Add<Button>();
    // Registered before the invoker takes over the click, and missing from the expected list, so
    // the invoker has to remove it.
    own->onClick.AddListener([&] { pressed.push_back("dropped"); });
    // The empty reference in the middle must be passed over without keeping A from being pressed.
    o.Add<ButtonInvoker>()._buttons = {*b, Ref<Button>(), *a};
  });
  a->onClick.AddListener([&] { pressed.push_back("A"); });
  b->onClick.AddListener([&] { pressed.push_back("B"); });
  own->onClick.Invoke();
  EXPECT_EQ(pressed, (std::vector<std::string>{"B", "A"}));

  AnimationEvents* events = nullptr;
  int raised = 0;
  World::Get().Build([&] {
    events = &CreateObject("Timeline").Add<AnimationEvents>();
    // Valid indexes are 0 and 1. Index 2 is the first one past the end, so it is logged and raises
    // nothing.
    events->Event.resize(2);
  });
  events->Event[1].Add([&] { ++raised; });
  events->Send_Event(1);
  events->Send_Event(2);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(tw.log().Contains("animation sent wrong index"));
}

}  // namespace
