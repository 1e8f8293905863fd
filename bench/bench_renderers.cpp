// Renderer benchmark: one frame of the level scene ("Game", seed 1, a second
// into the run) drawn by the software renderer and by the GL renderer at
// 540×960, 1080×1920 and 3840×2160, side by side in one run. Both times are
// the main thread's CPU time for describing and drawing the frame: for the
// software renderer that is the whole frame; for the GL renderer it is
// building and submitting the frame (without presenting it, and without the
// driver's own rasterising threads, which run the submitted work; the
// benchmark waits for them outside the timed part). The GL present row is
// the rest of a windowed frame on the main thread: the picture resolved into
// a hidden window of the frame's size, and the swap. Counters: draw_calls,
// meshes and mesh_triangles submitted per frame (GL), triangles painted
// (software).
//
// The contexts ask Mesa's drivers for their own GL thread, as the game's
// window does (GlContext::AskForThreadedDriver): the GL rows are then the
// main thread's share, and the driver's thread does the rest. Run with
// mesa_glthread=false for the same work done on the calling thread.
//
// Needs a GL context: SDL's offscreen video driver (set here unless
// SDL_VIDEODRIVER is) with whatever GL the system has (Mesa's llvmpipe on a
// machine without a GPU). Without one, only the software rows run.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "content/Scenes.h"
#include "platform/backend/GameWindow.h"
#include "platform/backend/GlContext.h"
#include "platform/backend/GlRenderer.h"
#include "platform/backend/SoftwareRenderer.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/media/FrameDescription.h"
#include "platform/services/Session.h"
#include "platform/store/PreferencesStore.h"

namespace {

using namespace platform;

/// A GL context on a hidden window of one frame size, with its renderer.
struct GlAtSize {
  std::unique_ptr<GlContext> context;
  std::unique_ptr<GlRenderer> renderer;
};

/// A fresh folder for the session's saves, made once.
std::string ScratchFolder() {
  char path[] = "/tmp/bench-renderers-XXXXXX";
  return mkdtemp(path) ? path : "/tmp";
}

struct Level {
  LogCapture quiet;
  std::unique_ptr<Session> session;  // the run's state, as the game's own run has it
  World* world = nullptr;
  std::map<std::pair<int, int>, GlAtSize> gl;
  SoftwareRenderer software;
  std::string whyNoGl;

  Level() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SessionOptions options;
    options.dataDir = ScratchFolder();
    options.seed = 1;
    session = std::make_unique<Session>(options);
    session->ReplaceStore(PreferencesStore::InMemory());
    world = &session->world();
    content::RegisterScenes(*world);
    world->LoadSceneNow("Game");
    for (int i = 0; i < 60; ++i) session->Frame(1.0 / 60);
  }

  /// The renderer for frames of width × height, its framebuffers, shaders and atlas made and warmed up; null without
  /// GL.
  GlRenderer* GlFor(int width, int height) {
    GlAtSize& at = gl[{width, height}];
    if (!at.context && whyNoGl.empty()) {
      at.context = GlContext::CreateHidden(whyNoGl, width, height);
      if (!at.context) return nullptr;
      at.renderer = std::make_unique<GlRenderer>(*at.context);
      // A few frames both ways first: the driver compiles its shader variants as it meets each state.
      for (int i = 0; i < 6; ++i) {
        at.renderer->RenderFrame(*world, width, height);
        if (i % 2)
          at.renderer->Present(*at.context, width, height, 0, 0, width, height);
        else
          at.renderer->Finish();
        glFinish();
      }
    }
    if (at.context) at.context->MakeCurrent();
    return at.renderer.get();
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

/// One frame built and submitted; out of line, so that a profiler can count it
/// alone (valgrind --tool=callgrind --toggle-collect='*SubmitFrame*').
__attribute__((noinline)) void SubmitFrame(GlRenderer& gl, World& world, int width, int height) {
  gl.RenderFrame(world, width, height);
  gl.Finish();
}

/// The GL context and renderer for this row's frame size, or null with the row skipped and why.
GlAtSize* GlForRow(benchmark::State& state, Level& level) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  if (!level.GlFor(width, height)) {
    state.SkipWithError(("no GL context: " + level.whyNoGl).c_str());
    return nullptr;
  }
  return &level.gl[{width, height}];
}

void BM_GlSubmit(benchmark::State& state) {
  Level& level = TheLevel();
  GlAtSize* at = GlForRow(state, level);
  if (!at) return;
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  GlRenderer& gl = *at->renderer;
  for (auto _ : state) {
    SubmitFrame(gl, *level.world, width, height);
    state.PauseTiming();
    glFinish();  // the driver's threads draw what was submitted
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = gl.stats().drawCalls;
  state.counters["meshes"] = gl.stats().meshes;
  state.counters["quads"] = gl.stats().quads;
  state.counters["mesh_triangles"] = gl.stats().meshTriangles;
}

void BM_GlPresent(benchmark::State& state) {
  Level& level = TheLevel();
  GlAtSize* at = GlForRow(state, level);
  if (!at) return;
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  GlRenderer& gl = *at->renderer;
  GlContext& context = *at->context;
  for (auto _ : state) {
    state.PauseTiming();
    gl.RenderFrame(*level.world, width, height);
    gl.Finish();
    glFinish();
    state.ResumeTiming();
    gl.Present(context, width, height, 0, 0, width, height);
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
}

/// A software window of this row's size: the frame drawn into its own
/// surface, then shown. Draw and show are timed apart, on the wall clock (the
/// display server's copy of a shown frame is part of showing it). Meaningful
/// in a real window: run under Xvfb with SDL_VIDEODRIVER=x11 (the offscreen
/// driver shows nothing).
void SoftwareWindow(benchmark::State& state, bool timeShow) {
  Level& level = TheLevel();
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  std::unique_ptr<GameWindow> window;
  try {
    window = std::make_unique<GameWindow>(width, height, "bench", false);
  } catch (const Error& e) {
    state.SkipWithError(e.what());
    return;
  }
  auto draw = [&] {
    const PixelTarget target = window->BeginDrawing();
    if (target.pixels) level.software.RenderFrame(*level.world, target);
    window->EndDrawing();
    return target.pixels != nullptr;
  };
  if (!draw()) {
    state.SkipWithError("the window's surface is not one the renderer draws into");
    return;
  }
  for (auto _ : state) {
    if (timeShow) state.PauseTiming();
    draw();
    if (timeShow) state.ResumeTiming();
    if (!timeShow) state.PauseTiming();
    window->PresentDrawn();
    window->PumpEvents();
    if (!timeShow) state.ResumeTiming();
  }
}
void BM_SoftwareWindowDraw(benchmark::State& state) { SoftwareWindow(state, false); }
void BM_SoftwareWindowShow(benchmark::State& state) { SoftwareWindow(state, true); }

void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({540, 960})->Args({1080, 1920})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SoftwareFrame)->Apply(Sizes);
BENCHMARK(BM_GlSubmit)->Apply(Sizes);
// A fixed count: the untimed frame drawn before each present would otherwise be run for as long as the
// short timed part takes to add up.
BENCHMARK(BM_GlPresent)->Apply(Sizes)->Iterations(300);
BENCHMARK(BM_SoftwareWindowDraw)->Apply(Sizes)->UseRealTime();
BENCHMARK(BM_SoftwareWindowShow)->Apply(Sizes)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
