// CPU share of the whole process while a looping animation is on screen in a real window: the
// tutorial's demonstration page, or the loading canvas's cow over the title. The view is reached
// with play-script lines, then the game runs in real time (60 frames a second at most, as a
// window does) and the process's user and system time, all threads, is divided by the wall time.
//   window_anim_cpu tutorial|cow [SECONDS] [WxH]
// Run it in a window, for example under Xvfb with software GL:
//   export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/bench/bench/window_anim_cpu tutorial 10
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "game/GameComponents.h"
#include "platform/app/Application.h"
#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/data/Instantiate.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/WindowBackend.h"
#include "ui/scenes/Panels.h"

namespace {

using namespace Brennik;
using namespace Brennik::Platform;
using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

int Usage() {
  std::fprintf(stderr, "usage: window_anim_cpu tutorial|cow [SECONDS] [WxH]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string view = argv[1];
  if (view != "tutorial" && view != "cow") return Usage();
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10;
  int width = 540, height = 960;
  if (argc > 3 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2) return Usage();
  if (seconds <= 0 || width <= 0 || height <= 0) return Usage();

  const auto saves = std::filesystem::temp_directory_path() / ("moocafe-anim-cpu-" + std::to_string(getpid()));
  std::filesystem::remove_all(saves);
  int rc = 0;
  try {
    WindowBackend backend({width, height}, "", MOOCAFE_ASSETS_DIR);
    Application app(backend, Bench::GameOptions("Title", saves));
    ScriptCommands commands;
    RegisterPlatformScriptCommands(commands);
    Scripts::RegisterGameScriptCommands(commands);
    ScriptRunner runner(app, commands, saves);
    app.Start();
    runner.RunLine("wait 0.5");
    if (view == "tutorial") {
      // A fresh save shows the tutorial on entering the game; its fourth page loops the demo.
      for (const char* line : {"tap StartGameButton", "wait-input", "expect-exists HowToCanvas", "tap OkButton",
                               "wait-input", "tap OkButton", "wait-input", "tap OkButton", "wait-input", "wait 1"})
        runner.RunLine(line);
    } else {
      World& world = app.world();
      auto& canvas = *Instantiate(world, world.Service<Assets>().LoadTemplate("templates/ui/LoadingCanvas.json"));
      Scripts::UI::Panels::FirstChildTween(canvas).StartShowingTweens();
      runner.RunLine("wait 1");
    }

    // Real time from here: the clock moves by the time that passed, one frame at a time.
    const auto wall0 = Clock::now();
    const double cpu0 = CpuSeconds();
    auto last = wall0;
    long frames = 0;
    while (true) {
      backend.WaitForFrame();
      const auto now = Clock::now();
      if (std::chrono::duration<double>(now - wall0).count() >= seconds) break;
      backend.AdvanceClock(std::chrono::duration<double>(now - last).count());
      last = now;
      app.Frame();
      ++frames;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    const double cpu = CpuSeconds() - cpu0;
    std::printf("%s %dx%d: %.1f%% of a core (cpu %.2f s over %.2f s wall, %ld frames%s)\n", view.c_str(), width, height,
                100 * cpu / wall, cpu, wall, frames, backend.accelerated() ? "" : ", software renderer");
    app.Quit();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window_anim_cpu: %s\n", e.what());
    rc = 1;
  }
  std::filesystem::remove_all(saves);
  return rc;
}
