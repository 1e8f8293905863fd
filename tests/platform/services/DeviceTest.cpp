#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/services/Device.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

TEST(Device, VibrationIsCountedForwardedAndCanFail) {
  testing_support::TestWorld tw;
  struct Output : VibrationOutput {
    // The service takes ownership of this object, so the count lives in the test and is reached
    // through a pointer.
    int* pulses;
    explicit Output(int* p) : pulses(p) {}
    void Pulse() override { ++*pulses; }
  };
  int pulses = 0;
  auto& device = tw.world().Service<DeviceService>();
  device.vibrationOutput(std::make_unique<Output>(&pulses));
  Device::Vibrate();
  Device::Vibrate();
  EXPECT_EQ(device.vibrationCount(), 2);
  EXPECT_EQ(pulses, 2);
  device.InjectVibrationFailure("vibrator unavailable");
  // The inner catch checks the message and rethrows, so that the macro can still check the type.
  EXPECT_THROW(
      {
        try {
          Device::Vibrate();
        } catch (const Error& e) {
          EXPECT_STREQ(e.what(), "vibrator unavailable");
          throw;
        }
      },
      Error);
  // The failed call did not reach the output, so the count stays at 2.
  EXPECT_EQ(pulses, 2);
  device.InjectVibrationFailure(std::nullopt);
  Device::Vibrate();
  EXPECT_EQ(pulses, 3);
}

TEST(Device, UrlOpenerPassesOnlyWebAddressesAsOneArgument) {
  testing_support::TestWorld tw;
  // Tests open nothing: the service's own opener records the addresses.
  auto* recorder = dynamic_cast<RecordingUrlOpener*>(&tw.world().Service<DeviceService>().urlOpener());
  ASSERT_NE(recorder, nullptr);
  size_t before = 0;
  struct Case {
    std::string url;
    bool opened;
  };
  // The scheme is matched regardless of letter case, the host must not be empty, and a space or
  // line break anywhere refuses the address.
  const Case cases[] = {
      {"https://example.invalid/game?id=1&ref=home", true},
      {"HTTP://example.invalid/", true},
      {"https://example.invalid/$(rm -rf ~);`id`|x", false},  // the space makes it no URL
      {"https://example.invalid/$(id);`id`|x&y", true},       // shell characters stay inert
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.invalid/\nsecond", false},
      {"", false},
  };
  for (const Case& c : cases) {
    before = recorder->opened().size();
    EXPECT_EQ(Device::OpenURL(c.url), c.opened) << c.url;
    if (c.opened) {
      ASSERT_EQ(recorder->opened().size(), before + 1) << c.url;
      // The address must arrive exactly as it was given, with nothing escaped or cut.
      EXPECT_EQ(recorder->opened().back(), c.url);
    } else {
      EXPECT_EQ(recorder->opened().size(), before) << c.url;
    }
  }
  EXPECT_TRUE(tw.log().Contains("refused 'file:///etc/passwd'"));
}

TEST(Device, AppInfoComesFromTheBuild) {
  EXPECT_EQ(AppInfo::DisplayName(), "Bling Road");
  EXPECT_EQ(AppInfo::Version(), "1.0");
}

}  // namespace
