// One frame of the busiest view, the hint menu open over the first room: the game's steps and the
// draw list a window builds each frame, and, apart, drawing that list with the software renderer.
//   build/bench/bench/moocafe_bench --benchmark_filter=HintMenu
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/GameComponents.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/app/Application.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/DrawListRenderer.h"

namespace {

using namespace Brennik;
using namespace Brennik::Platform;

// The main game from a fresh save, the tutorial closed and the hint menu open.
struct HintMenuOverRoom {
  std::filesystem::path saves = std::filesystem::temp_directory_path() / "moocafe-bench-hint-menu";
  HeadlessBackend backend{{540, 960}, "", MOOCAFE_ASSETS_DIR};
  std::unique_ptr<Application> app;
  ScriptCommands commands;
  std::unique_ptr<ScriptRunner> runner;

  HintMenuOverRoom() {
    std::filesystem::remove_all(saves);
    AppOptions options;
    options.assets = MOOCAFE_ASSETS_DIR;
    options.scene = "MainGame";
    options.dataPath = saves;
    options.registerComponents = Scripts::RegisterGameComponents;
    options.adNetwork = [] { return std::make_shared<Ads::SimulatedAdNetwork>(); };
    app = std::make_unique<Application>(backend, options);
    RegisterPlatformScriptCommands(commands);
    Scripts::RegisterGameScriptCommands(commands);
    app->Start();
    runner = std::make_unique<ScriptRunner>(*app, commands, saves);
    for (const char* line : {"wait 0.2", "wait-input", "tap-until-missing OkButton", "tap OpenHintMenuButton",
                             "wait-input", "expect-exists HintMenuCanvas", "wait 1"})
      runner->RunLine(line);
  }
  ~HintMenuOverRoom() {
    runner.reset();
    app->Quit();
    app.reset();
    std::filesystem::remove_all(saves);
  }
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
