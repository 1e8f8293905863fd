// OffscreenGl: what the GL renderer's tests share. SDL's offscreen video
// driver with Mesa's software GL gives a context without any display; where
// none can be made the tests skip with the reason, unless
// BLINGROAD_REQUIRE_GL is set (scripts/test and CI set it: there a missing
// context is a fault of the setup, not a reason to skip).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/backend/GlContext.h"
#include "platform/media/Texture.h"

namespace testing_support {

/// Sets SDL_VIDEODRIVER to `driver` while it lives (SDL reads it when video starts).
class VideoDriver {
 public:
  explicit VideoDriver(const char* driver);
  ~VideoDriver();
  VideoDriver(const VideoDriver&) = delete;
  VideoDriver& operator=(const VideoDriver&) = delete;

 private:
  std::optional<std::string> previous_;
};

/// True when the run insists on GL (BLINGROAD_REQUIRE_GL set).
bool GlRequired();

/// Share (0..1) of pixels whose channels all lie within `levels` of the other picture's.
double AgreeingShare(const platform::Texture& a, const platform::Texture& b, int levels);

}  // namespace testing_support

/// Ends the test when `gl` could not be made: a skip naming `why`, or a
/// failure where GL is required.
#define SKIP_WITHOUT_GL(gl, why)                                               \
  do {                                                                         \
    if (!(gl)) {                                                               \
      if (testing_support::GlRequired()) FAIL() << "no GL context: " << (why); \
      GTEST_SKIP() << "no GL context in this environment: " << (why);          \
    }                                                                          \
  } while (0)
