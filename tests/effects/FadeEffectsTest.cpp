// Fade and glow effects, counted in frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/FadeEffectForSelfPlusChild.h"
#include "effects/FadeOutFadeInEffect.h"
#include "effects/FadeOutFadeInTextEffect.h"
#include "effects/ImageSingleFadeInOutEffect.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// The effects add a fixed amount of alpha per frame, so most tests step frames and work out the
// alpha from the number of steps. The image starts at alpha 0 to make that sum easy to follow.
class Fades : public ::testing::Test {
 protected:
  /// An object with an image (alpha 0), built inactive when `active` is false.
  template <class T, class F>
  T& On(F setUp, bool active = true, bool withButton = false) {
    T* out = nullptr;
    World::Get().Build([&] {
      GameObject& o = CreateObject("Faded");
      o.Add<Image>().color = Color(1, 0, 0, 0);
      // Added before the effect, so the button is already on the object when the effect first
      // looks for one.
      if (withButton) o.Add<Button>();
      out = &o.Add<T>();
      setUp(*out);
      // Comes after setUp and still inside Build, so the effect has its fields before activation
      // and an object asked to be inactive leaves Build that way.
      o.SetActive(active);
    });
    return *out;
  }
  static float Alpha(Component& c) { return c.gameObject().Get<Image>()->color.a; }

  testing_support::TestWorld tw;
};

TEST_F(Fades, AFadeInOnAnInactiveObjectWaitsTwoSecondsAndRunsOnlyIfItIsActiveThen) {
  for (bool activeThen : {true, false}) {
    SCOPED_TRACE(activeThen);
    auto& fade = On<FadeOutFadeInEffect>([](auto&) {}, false);
    fade.ColorUp();
    tw.StepSeconds(1.0);
    // Switched on halfway through the wait. The alpha must still be 0 right after, since
    // activation does not cut the wait short.
    if (activeThen) fade.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(Alpha(fade), 0);
    tw.StepSeconds(1.1);
    // By now 2.1 s have passed. Ten more frames at 0.005 each add 0.05, well over the 0.02 that
    // tells a running fade from none.
    tw.StepFrames(10);
    EXPECT_EQ(Alpha(fade) > 0.02f, activeThen);
  }
}

TEST_F(Fades, OneImageFadeAtATimeWhileTextFadesStack) {
  auto& image = On<FadeOutFadeInEffect>([](auto&) {});
  image.ColorUp();
  tw.StepFrames(10);
  image.ColorUp();  // ignored: one is running
  tw.StepFrames(10);
  EXPECT_NEAR(Alpha(image), 21 * 0.005f, 1e-4);  // a step at the start and one per frame
  // A fade needs about 180 steps of 0.005 to reach 0.9, and 190 frames have passed in all, so it
  // must have ended and cleared its running flag.
  tw.StepFrames(170);
  EXPECT_GT(Alpha(image), 0.9f);
  EXPECT_FALSE(image.isCorotineRunning);

  FadeOutFadeInTextEffect* text = nullptr;
  // Built by hand because On() adds an image, while this effect works on a text.
  World::Get().Build([&] {
    GameObject& o = CreateObject("Label");
    o.Add<Text>().color = Color(1, 1, 1, 0);
    text = &o.Add<FadeOutFadeInTextEffect>();
  });
  text->ColorUp();
  tw.StepFrames(10);
  text->ColorUp();  // runs beside the first
  tw.StepFrames(10);
  // The first fade has made 21 steps and the second 11, which gives 0.16. A second call that was
  // ignored would leave 0.105, as with the image above.
  EXPECT_NEAR(text->gameObject().Get<Text>()->color.a, (21 + 11) * 0.005f, 1e-4);
}

TEST_F(Fades, AfterAFadeOutTheButtonWaitsForTheNextFadeInToEnd) {
  auto& fade = On<FadeOutFadeInEffect>([](auto&) {}, true, true);
  Button& button = *fade.gameObject().Get<Button>();
  fade.ColorUp();
  tw.StepFrames(200);
  ASSERT_TRUE(button.interactable);
  // The button is locked in the call itself, before any frame runs, and stays locked after the
  // image has faded out.
  fade.ColorDown();
  EXPECT_FALSE(button.interactable);
  tw.StepFrames(200);
  EXPECT_LE(Alpha(fade), 0);
  EXPECT_FALSE(button.interactable);
  fade.ColorUp();
  // About 100 steps bring the alpha to 0.5, short of the 0.9 where the fade in ends, so the button
  // is still locked. The next 100 frames pass that point.
  tw.StepFrames(100);
  EXPECT_FALSE(button.interactable);  // not before the fade in has ended
  tw.StepFrames(100);
  EXPECT_TRUE(button.interactable);
}

TEST_F(Fades, AnAutomaticFadeOutFollowsTheFadeInAndBothCallbacksRunInOrder) {
  std::vector<std::string> calls;
  float top = 0;
  auto& fade = On<FadeOutFadeInEffect>([&](FadeOutFadeInEffect& f) {
    f.isAutoFadeOut = true;
    f.CallOnColorUpComplete = [&] { calls.push_back("up"); };
    f.CallOnColorDownComplete = [&] { calls.push_back("down"); };
  });
  fade.ColorUp();
  // Up and down take about 180 frames each, so 400 cover both. The alpha is sampled at each frame
  // to catch the peak, which lasts only a moment.
  for (int frame = 0; frame < 400; ++frame) {
    top = std::max(top, Alpha(fade));
    tw.StepFrames(1);
  }
  EXPECT_GT(top, 0.9f);
  // The margin is two steps of 0.005 plus a little for rounding.
  EXPECT_LT(top, 0.9f + 0.011f);  // just above the top, then straight down
  EXPECT_LE(Alpha(fade), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"up", "down"}));
}

TEST_F(Fades, HiddenOnCloseAnAutomaticImageComesBackFromNothing) {
  auto& fade = On<FadeOutFadeInEffect>([](FadeOutFadeInEffect& f) { f.isSIsAudtoFadeInFadeOut = true; }, false);
  // Set while the object is still inactive, so the automatic fade in starts from a full alpha and
  // finds nothing to raise.
  fade.gameObject().Get<Image>()->color = Color(1, 0, 0, 1);
  fade.gameObject().SetActive(true);
  tw.StepFrames(30);
  EXPECT_FLOAT_EQ(Alpha(fade), 1);  // its own alpha was already above the top
  fade.gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(Alpha(fade), 0);
  fade.gameObject().SetActive(true);
  tw.StepFrames(20);
  EXPECT_NEAR(Alpha(fade), 21 * 0.005f, 1e-4);
}

TEST_F(Fades, ASingleFadeReachesItsTopAfterAboutNinetyFramesAndHidesAfterAboutOneEighty) {
  auto& fade = On<ImageSingleFadeInOutEffect>([](auto&) {});
  int topAt = -1, hiddenAt = -1;
  // Ends at the first hidden frame. The limit of 220 keeps an effect that never hides from looping
  // forever, and the -1 left in hiddenAt then fails the check below.
  for (int frame = 1; frame <= 220 && hiddenAt < 0; ++frame) {
    tw.StepFrames(1);
    // The alpha is a sum of many small float steps and may stop a hair under 0.9, hence the small
    // allowance.
    if (topAt < 0 && Alpha(fade) >= 0.9f - 1e-4f) topAt = frame;
    if (!fade.gameObject().activeSelf()) hiddenAt = frame;
  }
  EXPECT_NEAR(topAt, 90, 2);
  EXPECT_NEAR(hiddenAt, 180, 3);
}

TEST_F(Fades, AGroupFadesItsImagesAndTextsTogetherAndPutsTheirColoursBack) {
  FadeEffectForSelfPlusChild* group = nullptr;
  Image* inner = nullptr;
  Text* label = nullptr;
  World::Get().Build([&] {
    GameObject& o = CreateObject("Group");
    o.Add<Image>().color = Color(1, 0, 0, 1);
    GameObject& child = CreateObject("Child", &o.transform());
    inner = &child.Add<Image>();
    inner->color = Color(0, 0, 1, 1);
    label = &CreateObject("Label", &child.transform()).Add<Text>();
    label->color = Color(0, 1, 0, 1);
    // This also hides the label below it, so both the image and the text must be found on inactive
    // objects.
    child.SetActive(false);  // collected all the same
    group = &o.Add<FadeEffectForSelfPlusChild>();
  });
  group->ColorDown();
  tw.StepFrames(100);
  // One step at the start and one per frame: 1 - 0.505 = 0.495.
  EXPECT_NEAR(group->currentAlpha(), 1 - 101 * 0.005f, 1e-4);
  EXPECT_EQ(inner->color, Color(1, 1, 1, group->currentAlpha()));  // faded in white without a blend colour
  EXPECT_EQ(label->color, Color(1, 1, 1, group->currentAlpha()));
  group->MakeColorDefult();
  EXPECT_EQ(inner->color, Color(0, 0, 1, 1));
  EXPECT_EQ(label->color, Color(0, 1, 0, 1));
  // Read after the colours are back. Five frames with no change show that the fade was ended and
  // not just painted over.
  const float kept = group->currentAlpha();
  tw.StepFrames(5);
  EXPECT_FLOAT_EQ(group->currentAlpha(), kept);  // stopped
}

}  // namespace
