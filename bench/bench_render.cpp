// Rendering benchmark: one frame of 2,000 boxes and 50 UI rects at 540×960
// with the software renderer, beside the same frame's simulation cost.
#include <benchmark/benchmark.h>

#include "platform/backend/SoftwareRenderer.h"
#include "platform/core/World.h"
#include "platform/media/Camera.h"
#include "platform/media/DrawList.h"
#include "platform/media/MeshRenderer.h"

namespace {

using namespace platform;

// Members initialise in declaration order, so the world already exists when the constructor body
// calls CreateObject and World::Get.
struct Scene {
  World world;
  Texture frame{540, 960};
  SoftwareRenderer renderer;
  Scene() {
    GameObject& cam = CreateObject("Camera");
    cam.transform().position({0, 12, -10});
    cam.transform().eulerAngles({30, 0, 0});
    cam.Add<Camera>();
    GameObject& ground = CreateObject("Ground");
    ground.transform().position({0, 0, 50});
    ground.transform().localScale({4, 1, 10});
    ground.Add<MeshRenderer>().primitive = PrimitiveType::Plane;
    // 2,000 boxes over a 40 × 50 grid in front of the camera.
    for (int i = 0; i < 2000; ++i) {
      GameObject& o = CreateObject("Box");
      // Forty boxes to a row, fifty rows: box 0 sits at x -20, z 2 and box 1999 at x 19, z 75.5.
      o.transform().position({(i % 40 - 20) * 1.0f, 0.3f, 2.0f + (i / 40) * 1.5f});
      o.transform().localScale({0.6f, 0.6f, 0.6f});
      o.transform().localEulerAngles({0, static_cast<float>(i * 7 % 90), 0});
      auto& mr = o.Add<MeshRenderer>();
      // The unsigned product wraps and the remainder stays below 0xc4c4, so the sum peaks at
      // 0xfffffe and never carries out of the 0xff top byte.
      mr.material.color = Color::Hex(0xff3b3b + static_cast<unsigned>(i * 2654435761u % 0xc4c4));
    }
    // Five columns by ten rows; odd rects are translucent and fills cycle through quarters. Rect 7
    // lands at (435, 200) with alpha 0.7 and a full fill.
    World::Get().Service<DrawSources>().paint.Add(Action<DrawList&>([](DrawList& list) {
      for (int i = 0; i < 50; ++i)
        list.FillRect({static_cast<float>(i % 5) * 210 + 15, static_cast<float>(i / 5) * 190 + 10, 190, 150},
                      Color(0.1f, 0.1f, 0.3f, i % 2 ? 0.7f : 1.0f), {FillMethod::Horizontal, 0, (i % 4 + 1) * 0.25f});
    }));
    world.Frame(1.0 / 60);
  }
};

// Built on the first call, which both benchmarks make before their timed loop, and shared by them
// afterwards.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_RenderFrame2000Boxes50Rects(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    // The world is not stepped here, so simulation time stays out of this figure.
    s.renderer.RenderFrame(s.world, s.frame);
    benchmark::DoNotOptimize(s.frame.pixels().data());
  }
  state.counters["triangles"] = s.renderer.stats().triangles;
}
BENCHMARK(BM_RenderFrame2000Boxes50Rects)->Unit(benchmark::kMillisecond);

void BM_SimulateFrame2000Boxes(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) s.world.Frame(1.0 / 60);
}
BENCHMARK(BM_SimulateFrame2000Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
