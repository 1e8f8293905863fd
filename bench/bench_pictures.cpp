// Downloaded pictures: what one decode at the pixel budget costs (on the
// picture worker's thread), and the longest frame the main thread runs while
// such a decode is under way, which must stay far below it. Figures and the
// command are in docs/benchmarks.md ("Pictures").
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend/PngWriter.h"
#include "platform/core/World.h"
#include "platform/media/PictureDecoder.h"
#include "platform/media/Texture.h"
#include "platform/net/HttpClient.h"

namespace {

namespace fs = std::filesystem;

/// A picture at the pixel budget (4096x4096), with enough detail that
/// decoding it is real work: a gradient with a checker over it.
const std::vector<uint8_t>& BudgetPng() {
  static const std::vector<uint8_t> bytes = [] {
    platform::Texture t(4096, 4096);
    auto& p = t.pixels();
    for (size_t i = 0; i < p.size(); i += 4) {
      const size_t x = (i / 4) % 4096, y = (i / 4) / 4096;
      p[i] = static_cast<uint8_t>(x);
      p[i + 1] = static_cast<uint8_t>(y);
      p[i + 2] = ((x / 64 + y / 64) % 2) ? 255 : 0;
      p[i + 3] = 255;
    }
    return platform::EncodePng(t);
  }();
  return bytes;
}

void BM_DecodeBudgetPng(benchmark::State& state) {
  const auto& bytes = BudgetPng();
  for (auto _ : state) {
    platform::DecodedPicture picture = platform::DecodePicture(bytes.data(), bytes.size());
    if (!picture.ok()) state.SkipWithError(picture.error.c_str());
    benchmark::DoNotOptimize(picture.rgba.data());
  }
  state.counters["file_kb"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_DecodeBudgetPng)->Unit(benchmark::kMillisecond);

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One iteration: a request for the picture (a local file, so no network time
// is counted), then 1/60 s frames until it has arrived. "max_frame_ms" is the
// longest of those frames on the main thread, by the wall clock (which also
// counts the times the machine gave the thread no CPU), "max_frame_cpu_ms" by
// the thread's own CPU time.
void BM_FramesWhileABudgetPictureDecodes(benchmark::State& state) {
  const fs::path file = fs::temp_directory_path() / ("blingroad-bench-" + std::to_string(::getpid()) + ".png");
  {
    const auto& bytes = BudgetPng();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  platform::World world;
  auto& client = world.Service<platform::HttpClient>();
  double longest = 0, longestCpu = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    auto request =
        client.Start("file://" + file.string(), platform::Request::Kind::Image, platform::UrlOrigin::Setting());
    while (!request->isDone()) {
      const auto start = std::chrono::steady_clock::now();
      const double startCpu = ThreadCpuMs();
      world.Frame(1.0 / 60.0);
      longestCpu = std::max(longestCpu, ThreadCpuMs() - startCpu);
      longest = std::max(longest,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      ++frames;
      if (!request->isDone()) client.WaitForActivity(1);
    }
    if (!request->texture()) state.SkipWithError(request->error().c_str());
  }
  state.counters["max_frame_ms"] = longest;
  state.counters["max_frame_cpu_ms"] = longestCpu;
  state.counters["frames_per_picture"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  fs::remove(file);
}
BENCHMARK(BM_FramesWhileABudgetPictureDecodes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
