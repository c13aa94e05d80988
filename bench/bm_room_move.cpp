// A move to a wall seen for the first time (the counter to the showcase), from a fresh start:
// the frames from the tap until input opens again, each with the drawing a window does. Without
// warm-up the showcase's pictures are decoded in the frame that first draws it; with it they were
// made while the counter was on screen. The time reported is the worst frame of the move.
//   build/bench/bench/moocafe_bench --benchmark_filter=RoomMove
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "BenchGame.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/input/EventSystem.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/DrawListRenderer.h"

namespace {

using namespace Brennik;
using namespace Brennik::Platform;
using Clock = std::chrono::steady_clock;

// The main game from a fresh save with the tutorial closed, the counter on screen and drawn.
struct AtTheCounter : Bench::BenchGame {
  explicit AtTheCounter(bool warm)
      : BenchGame("room-move", "MainGame", {"wait 0.2", "wait-input", "tap-until-missing OkButton", "wait-input"},
                  [warm](HeadlessBackend& b) { b.SetPictureWarmup(warm); }) {
    Draw();
  }
  void Draw() { backend.drawer().Draw(BuildDrawList(app->world())); }
  // Idle frames at the pace of a window until the warm-up has nothing left to do.
  void Idle() {
    for (int i = 0; i < 600 && backend.drawer().pictures().pending() > 0; ++i) {
      runner->Frames(1);
      Draw();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  }
};

void BM_RoomMoveFirstVisit(benchmark::State& state) {
  const bool warm = state.range(0) != 0;
  double worst = 0, total = 0, rasterised = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto view = std::make_unique<AtTheCounter>(warm);
    if (warm) view->Idle();
    const std::size_t before = view->backend.drawer().pictures().rasterisedWhileDrawing();
    const Vector2 button = view->runner->PointOf(*view->runner->FindActive("RightMoveButton"));
    state.ResumeTiming();
    double moveWorst = 0;
    int n = 0;
    // The tap's frame builds the showcase and draws it; the move ends when input opens again.
    view->backend.Inject({PlatformEvent::Type::PointerDown, button});
    view->backend.Inject({PlatformEvent::Type::PointerUp, button});
    do {
      const auto t0 = Clock::now();
      view->runner->Frames(1);
      view->Draw();
      const double s = std::chrono::duration<double>(Clock::now() - t0).count();
      moveWorst = std::max(moveWorst, s);
      total += s;
      ++n;
    } while (!EventSystem::AnyActive(view->app->world()) && n < 600);
    state.SetIterationTime(moveWorst);
    state.PauseTiming();
    worst = std::max(worst, moveWorst);
    frames += n;
    rasterised += static_cast<double>(view->backend.drawer().pictures().rasterisedWhileDrawing() - before);
    view.reset();
    state.ResumeTiming();
  }
  const double its = static_cast<double>(state.iterations());
  state.counters["worst_ms"] = worst * 1000;
  state.counters["move_ms"] = total * 1000 / its;
  state.counters["frames"] = frames / its;
  state.counters["rasterised"] = rasterised / its;
}
BENCHMARK(BM_RoomMoveFirstVisit)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

}  // namespace
