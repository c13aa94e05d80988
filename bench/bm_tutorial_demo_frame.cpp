// An animated frame of the tutorial's looping demo (its fourth page over the first room): the
// game's steps, the draw list, and drawing it with the software renderer, with the still layers
// cached and, for comparison, every item drawn each frame. The frames run through the demo's
// cycle, so the marker glides in some and stands in others, as on screen.
//   build/bench/bench/moocafe_bench --benchmark_filter=TutorialDemo
#include <benchmark/benchmark.h>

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

// The main game from a fresh save with the tutorial on its fourth page, the demo running.
struct TutorialDemo : Bench::BenchGame {
  TutorialDemo()
      : BenchGame(
            "tutorial-demo", "Title",
            {"wait 0.5", "tap StartGameButton", "wait-input", "expect-exists HowToCanvas", "tap OkButton", "wait-input",
             "tap OkButton", "wait-input", "tap OkButton", "wait-input", "expect-exists HowToPage4", "wait 1"}) {}
};

void BM_TutorialDemoFrame(benchmark::State& state) {
  TutorialDemo view;
  DrawListRenderer& drawer = view.backend.drawer();
  drawer.UseStillLayerCache(state.range(0) != 0);
  double drawn = 0, cached = 0, frames = 0;
  for (auto _ : state) {
    view.runner->Frames(1);
    drawer.Draw(BuildDrawList(view.app->world()));
    drawn += static_cast<double>(drawer.lastFrame().itemsDrawn);
    cached += static_cast<double>(drawer.lastFrame().itemsCached);
    ++frames;
  }
  state.counters["drawn/frame"] = drawn / frames;
  state.counters["cached/frame"] = cached / frames;
}
BENCHMARK(BM_TutorialDemoFrame)->ArgName("cache")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
