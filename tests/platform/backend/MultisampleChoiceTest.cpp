// The GL renderer's sample count by the driver: a software rasteriser gets
// none, a GPU keeps 4, BLINGROAD_MSAA forces a count and a bad value is
// reported with the driver's choice kept; and the real renderer on Mesa's
// software GL takes the software choice unless told otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/GlContext.h"
#include "platform/backend/GlRenderer.h"
#include "platform/backend/MultisampleChoice.h"
#include "support/OffscreenGl.h"

using namespace platform;

namespace {

const std::string kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";

TEST(MultisampleChoice, ASoftwareRasteriserGetsNoneAndAGpuKeepsFour) {
  EXPECT_EQ(ChooseMultisampling(kLlvmpipe, 4, nullptr).samples, 0);
  EXPECT_EQ(ChooseMultisampling("softpipe", 16, nullptr).samples, 0);
  EXPECT_EQ(ChooseMultisampling("ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)))", 4, nullptr).samples, 0);
  EXPECT_EQ(ChooseMultisampling(kLlvmpipe, 4, nullptr).why, "a software rasteriser");
  EXPECT_EQ(ChooseMultisampling("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", 8, nullptr).samples, 4);
  // A browser's WebGL names no driver: treated as the GPU it almost always is.
  EXPECT_EQ(ChooseMultisampling("WebKit WebGL", 4, nullptr).samples, 4);
  // Never more than the driver offers.
  EXPECT_EQ(ChooseMultisampling("Mali-G52", 2, nullptr).samples, 2);
  EXPECT_EQ(ChooseMultisampling("Mali-G52", 0, nullptr).samples, 0);
}

TEST(MultisampleChoice, BlingroadMsaaForcesACount) {
  MultisampleChoice four = ChooseMultisampling(kLlvmpipe, 4, "4");
  EXPECT_EQ(four.samples, 4);
  EXPECT_EQ(four.why, "BLINGROAD_MSAA=4");
  EXPECT_TRUE(four.warning.empty());
  EXPECT_EQ(ChooseMultisampling("AMD Radeon", 8, "0").samples, 0);
  EXPECT_EQ(ChooseMultisampling("AMD Radeon", 8, "1").samples, 0);   // one sample is none
  EXPECT_EQ(ChooseMultisampling("AMD Radeon", 4, "16").samples, 4);  // the driver's most
}

TEST(MultisampleChoice, ABadValueIsReportedAndTheDriversChoiceKept) {
  for (const char* bad : {"", "4x", "-4", "3", "abc", "999", " 4"}) {
    MultisampleChoice c = ChooseMultisampling(kLlvmpipe, 4, bad);
    EXPECT_EQ(c.samples, 0) << bad;
    EXPECT_EQ(c.why, "a software rasteriser") << bad;
    EXPECT_NE(c.warning.find("BLINGROAD_MSAA=\"" + std::string(bad) + "\" is not a sample count"), std::string::npos)
        << c.warning;
  }
}

/// Sets BLINGROAD_MSAA for one scope, restoring what was there.
struct ForcedSamples {
  std::string before;
  bool had = false;
  explicit ForcedSamples(const char* value) {
    if (const char* v = std::getenv("BLINGROAD_MSAA")) before = v, had = true;
    if (value)
      setenv("BLINGROAD_MSAA", value, 1);
    else
      unsetenv("BLINGROAD_MSAA");
  }
  ~ForcedSamples() {
    if (had)
      setenv("BLINGROAD_MSAA", before.c_str(), 1);
    else
      unsetenv("BLINGROAD_MSAA");
  }
};

TEST(MultisampleChoice, TheRendererOnMesasSoftwareGlDrawsWithoutSamplesUnlessFourAreForced) {
  testing_support::VideoDriver driver{"offscreen"};
  std::string whyNot;
  std::unique_ptr<GlContext> context = GlContext::CreateHidden(whyNot);
  SKIP_WITHOUT_GL(context, whyNot);
  if (context->description().find("llvmpipe") == std::string::npos) GTEST_SKIP() << context->description();
  {
    ForcedSamples none(nullptr);
    GlRenderer gl(*context);
    EXPECT_EQ(gl.samples(), 0);
    EXPECT_EQ(gl.samplesChosenBy(), "a software rasteriser");
    gl.Draw(FrameDescription{}, 64, 64);
    EXPECT_EQ(gl.samples(), 0);
  }
  {
    ForcedSamples four("4");
    GlRenderer gl(*context);
    gl.Draw(FrameDescription{}, 64, 64);
    EXPECT_EQ(gl.samples(), 4);  // the framebuffers were made with four
    EXPECT_EQ(gl.samplesChosenBy(), "BLINGROAD_MSAA=4");
  }
}

}  // namespace
