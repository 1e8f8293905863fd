// OffscreenGl: the video driver switch and the picture comparison of the GL tests.
#include "support/OffscreenGl.h"

#include <cstdlib>

namespace testing_support {

VideoDriver::VideoDriver(const char* driver) {
  // Copied into a string because the setenv below may invalidate the pointer getenv returned.
  if (const char* old = std::getenv("SDL_VIDEODRIVER")) previous_ = old;
  setenv("SDL_VIDEODRIVER", driver, 1);
}

VideoDriver::~VideoDriver() {
  // A variable that was set but empty is restored as empty; only one that was absent is unset.
  if (previous_)
    setenv("SDL_VIDEODRIVER", previous_->c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
}

bool GlRequired() {
  const char* v = std::getenv("BLINGROAD_REQUIRE_GL");
  // Unset, empty and "0" mean no; any other value, even "false", means yes.
  return v && *v && std::string(v) != "0";
}

double AgreeingShare(const platform::Texture& a, const platform::Texture& b, int levels) {
  if (a.width() != b.width() || a.height() != b.height() || a.width() == 0 || a.height() == 0) return 0;
  const auto& pa = a.pixels();
  const auto& pb = b.pixels();
  size_t agreeing = 0;
  const size_t count = static_cast<size_t>(a.width()) * a.height();
  for (size_t i = 0; i < count; ++i) {
    bool close = true;
    // Four values per pixel, of which the first three are compared: with levels 2, 100 against 102
    // agrees and 100 against 103 does not.
    for (int c = 0; c < 3; ++c) close = close && std::abs(pa[i * 4 + c] - pb[i * 4 + c]) <= levels;
    agreeing += close;
  }
  return static_cast<double>(agreeing) / static_cast<double>(count);
}

}  // namespace testing_support
