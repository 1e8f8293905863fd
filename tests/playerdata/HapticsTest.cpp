/*
 * Runs haptic patterns frame by frame, at 60 frames a second, against a device service that counts
 * vibrations. The fixture loads scene A, whose builder sets the shared Haptics pointer; a test
 * then starts patterns on it, and PulseFrames steps the world and turns the growing count into
 * frame numbers. Each PulseFrames call numbers from its own start, so frames stepped by hand
 * beforehand shift its results. Scene B is empty and serves to leave A.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/Device.h"
#include "playerdata/Haptics.h"
#include "playerdata/Settings.h"
#include "support/TestWorld.h"

namespace {

class HapticsTest : public ::testing::Test {
 protected:
  HapticsTest() {
    tw.world().RegisterScene("A",
                             [this](platform::Scene&) { haptics = &platform::CreateObject("Screen").Add<Haptics>(); });
    tw.world().RegisterScene("B", [](platform::Scene&) {});
    tw.LoadScene("A");
  }
  int Count() { return platform::World::Get().Service<platform::DeviceService>().vibrationCount(); }
  /// Runs `seconds` of frames and returns the times (since now, rounded to
  /// frames) at which a vibration happened.
  std::vector<int> PulseFrames(double seconds) {
    std::vector<int> frames;
    int before = Count();
    int n = static_cast<int>(seconds * 60 + 0.5);
    for (int f = 1; f <= n; ++f) {
      tw.StepFrames(1);
      // Two vibrations in one frame enter that frame twice, since the old count catches up one at
      // a time.
      for (int c = Count(); before < c; ++before) frames.push_back(f);
    }
    return frames;
  }
  testing_support::TestWorld tw;
  Haptics* haptics = nullptr;
};

TEST_F(HapticsTest, PatternsPulseEveryFifthOfASecondStartingWithAWait) {
  haptics->SuccessButton();
  EXPECT_EQ(PulseFrames(1.5), (std::vector<int>{12, 24, 36, 48, 60}));
  haptics->FailureButton();
  EXPECT_EQ(PulseFrames(1.0), (std::vector<int>{12, 24, 36}));
  haptics->WarningButton();
  haptics->RigidButton();
  haptics->SoftButton();
  haptics->LightButton();
  haptics->MediumButton();
  haptics->HeavyButton();
  EXPECT_TRUE(PulseFrames(1.0).empty());
}

TEST_F(HapticsTest, PatternsInterleaveAndReadTheSettingOnlyAtTheirStart) {
  haptics->SelectionButton();
  // Half of the 12-frame wait, so the patterns overlap: their pulses fall 12 and 18 frames after
  // the first start.
  tw.StepFrames(6);
  haptics->SelectionButton();
  EXPECT_EQ(PulseFrames(0.5), (std::vector<int>{6, 12}));  // 0.2 s and 0.3 s after the first

  haptics->FailureButton();
  Settings::isHapticsOn(false);
  EXPECT_EQ(PulseFrames(1.0).size(), 3u);  // started while on: plays out
  haptics->SuccessButton();
  EXPECT_TRUE(PulseFrames(1.5).empty());
}

TEST_F(HapticsTest, LeavingTheSceneEndsAPattern) {
  haptics->SuccessButton();
  tw.StepFrames(18);  // 0.3 s: one pulse so far
  tw.world().LoadScene("B");
  // The second pulse was due at frame 24, six frames after the load.
  EXPECT_EQ(PulseFrames(2.0).size(), 0u);
  EXPECT_EQ(Count(), 1);
}

TEST_F(HapticsTest, AFailedVibrationIsLoggedAndEndsOnlyItsPattern) {
  platform::World::Get().Service<platform::DeviceService>().InjectVibrationFailure("no vibrator");
  haptics->SuccessButton();
  // Outlasts all five pulses (the last at frame 60), so one logged line shows the first failure
  // stopped the rest.
  tw.StepFrames(90);
  EXPECT_EQ(tw.log().Texts(), (std::vector<std::string>{"no vibrator"}));
  platform::World::Get().Service<platform::DeviceService>().InjectVibrationFailure(std::nullopt);
  haptics->SelectionButton();
  EXPECT_EQ(PulseFrames(0.5).size(), 1u);
}

TEST(HapticsOf, TakesTheObjectsOwnOrAddsOne) {
  testing_support::TestWorld tw;
  auto& o = platform::CreateObject("x");
  Haptics& added = Haptics::Of(o);
  EXPECT_EQ(&Haptics::Of(o), &added);
  EXPECT_EQ(o.components().size(), 1u);
}

}  // namespace
