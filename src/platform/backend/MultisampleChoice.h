// MultisampleChoice: how many samples per pixel the GL renderer asks for,
// by the driver. A GPU smooths edges with 4 samples at little cost; a
// software rasteriser (Mesa's llvmpipe and softpipe, SwiftShader) pays for
// every sample on the CPU: llvmpipe draws a 1080x1920 level frame with 4
// samples for 2.3 times the CPU of one sample, and offers no count between
// (asked for 2, it makes 4), so a software rasteriser gets kSoftwareSamples,
// none (docs/benchmarks.md, "Multisampling by the driver"). BLINGROAD_MSAA=N
// forces a count; a value that is not one is reported and the driver's
// choice kept. Pure: no GL calls.
#pragma once

#include <string>

namespace platform {

struct MultisampleChoice {
  /// Samples per pixel to ask for: 0 (none), 2, 4, 8 or 16, at most the driver's maximum.
  int samples = 0;
  /// Why, for the log: "a software rasteriser", "a hardware driver", "BLINGROAD_MSAA=4".
  std::string why;
  /// A line to log as a warning when BLINGROAD_MSAA held no sample count, else empty.
  std::string warning;
};

/// Samples for a GPU.
inline constexpr int kHardwareSamples = 4;
/// Samples for a software rasteriser.
inline constexpr int kSoftwareSamples = 0;

/// True when GL_RENDERER names a rasteriser that runs on the CPU.
bool IsSoftwareRasteriser(const std::string& rendererName);

/// The count for a driver named `rendererName` (GL_RENDERER) offering up to
/// `maxSamples` (GL_MAX_SAMPLES); `forced` is BLINGROAD_MSAA's value, or
/// null when it is not set.
MultisampleChoice ChooseMultisampling(const std::string& rendererName, int maxSamples, const char* forced);

}  // namespace platform
