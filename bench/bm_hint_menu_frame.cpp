// One frame of the busiest view, the hint menu open over the first room: the game's steps and the
// draw list a window builds each frame, and, apart, drawing that list with the software renderer.
//   build/bench/bench/moocafe_bench --benchmark_filter=HintMenu
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "BenchGame.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/DrawListRenderer.h"

namespace {

using namespace Brennik;
using namespace Brennik::Platform;

// The main game from a fresh save, the tutorial closed and the hint menu open.
struct HintMenuOverRoom : Bench::BenchGame {
  HintMenuOverRoom()
      : BenchGame("hint-menu", "MainGame",
                  {"wait 0.2", "wait-input", "tap-until-missing OkButton", "tap OpenHintMenuButton", "wait-input",
                   "expect-exists HintMenuCanvas", "wait 1"}) {}
};

void BM_HintMenuFrame(benchmark::State& state) {
  HintMenuOverRoom view;
  std::size_t items = 0;
  for (auto _ : state) {
    view.runner->Frames(1);
    const DrawList list = BuildDrawList(view.app->world());
    items = list.items.size();
    benchmark::DoNotOptimize(items);
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_HintMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_HintMenuDraw(benchmark::State& state) {
  HintMenuOverRoom view;
  const DrawList list = BuildDrawList(view.app->world());
  view.backend.drawer().Draw(list);  // rasterise the pictures once, as the first frame does
  for (auto _ : state) view.backend.drawer().Draw(list);
}
BENCHMARK(BM_HintMenuDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
