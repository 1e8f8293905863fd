// Renderer benchmark: one frame of the level scene ("Game", seed 1, a second
// into the run) drawn by the software renderer and by the GL renderer at
// 540×960, 1080×1920 and 3840×2160, side by side in one run. Both times are
// the main thread's CPU time for describing and drawing the frame: for the
// software renderer that is the whole frame; for the GL renderer it is
// building and submitting the frame (without the swap, and without the
// driver's own rasterising threads, which run the submitted work; the
// benchmark waits for them outside the timed part). Counters: draw_calls,
// meshes and mesh_triangles submitted per frame (GL), triangles painted
// (software).
//
// Needs a GL context: SDL's offscreen video driver (set here unless
// SDL_VIDEODRIVER is) with whatever GL the system has (Mesa's llvmpipe on a
// machine without a GPU). Without one, only the software rows run.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "content/Scenes.h"
#include "platform/backend/GlContext.h"
#include "platform/backend/GlRenderer.h"
#include "platform/backend/SoftwareRenderer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/media/FrameDescription.h"
#include "platform/store/PreferencesStore.h"

namespace {

using namespace platform;

struct Level {
  LogCapture quiet;
  std::unique_ptr<PreferencesStore> store = PreferencesStore::InMemory();
  std::unique_ptr<World> world;
  std::unique_ptr<GlContext> gl;
  std::unique_ptr<GlRenderer> glRenderer;
  SoftwareRenderer software;
  std::string whyNoGl;

  Level() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Prefs::Install(*store);
    world = std::make_unique<World>();
    Random::Seed(1);
    content::RegisterScenes(*world);
    world->LoadSceneNow("Game");
    for (int i = 0; i < 60; ++i) world->Frame(1.0 / 60);
    gl = GlContext::CreateHidden(whyNoGl);
    if (gl) glRenderer = std::make_unique<GlRenderer>(*gl);
  }
};

Level& TheLevel() {
  static Level level;
  return level;
}

/// The part both renderers share: the frame description read from the world.
void BM_DescribeFrame(benchmark::State& state) {
  Level& level = TheLevel();
  FrameDescription frame;
  for (auto _ : state) {
    DescribeFrame(*level.world, frame);
    benchmark::DoNotOptimize(frame.meshes.data());
  }
  state.counters["meshes"] = static_cast<double>(frame.meshes.size());
}
BENCHMARK(BM_DescribeFrame)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrame(benchmark::State& state) {
  Level& level = TheLevel();
  Texture target(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    level.software.RenderFrame(*level.world, target);
    benchmark::DoNotOptimize(target.pixels().data());
  }
  state.counters["triangles"] = level.software.stats().triangles;
}

void BM_GlSubmit(benchmark::State& state) {
  Level& level = TheLevel();
  if (!level.glRenderer) {
    state.SkipWithError(("no GL context: " + level.whyNoGl).c_str());
    return;
  }
  GlRenderer& gl = *level.glRenderer;
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  gl.RenderFrame(*level.world, width, height);  // the framebuffers and the atlas made once
  gl.Finish();
  glFinish();
  for (auto _ : state) {
    gl.RenderFrame(*level.world, width, height);
    gl.Finish();
    state.PauseTiming();
    glFinish();  // the driver's threads draw what was submitted
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = gl.stats().drawCalls;
  state.counters["meshes"] = gl.stats().meshes;
  state.counters["quads"] = gl.stats().quads;
  state.counters["mesh_triangles"] = gl.stats().meshTriangles;
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({540, 960})->Args({1080, 1920})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SoftwareFrame)->Apply(Sizes);
BENCHMARK(BM_GlSubmit)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
