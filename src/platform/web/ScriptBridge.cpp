// The play-script driver's way into the page (scripts/web-play): it hands over one line at a
// time and the desktop runner's code runs it, so the commands and their failures are the same.
#include <emscripten.h>

#include <exception>
#include <string>

#include "platform/web/Run.h"

using Brennik::Platform::Web::CurrentRun;

namespace {

// Runs `step` on the page's runner: "" when it ran and every expectation held, else the failure.
template <class Step>
const char* OnRunner(Step step) {
  static std::string failure;
  failure.clear();
  auto* run = CurrentRun();
  if (!run || !run->runner) {
    failure = "the page runs no play script";
    return failure.c_str();
  }
  try {
    step(*run->runner);
  } catch (const std::exception& e) {
    failure = e.what();
    if (failure.empty()) failure = "an error";
  }
  return failure.c_str();
}

}  // namespace

// One line of the script; a failure reads "expected ..., got ...", as the desktop runner words it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* moocafe_script_line(const char* line) {
  return OnRunner([line](auto& runner) { runner.RunLine(line); });
}

// 1: the script ended early (nothing more runs); 2: its restart wants the page reloaded.
extern "C" EMSCRIPTEN_KEEPALIVE int moocafe_script_status() {
  auto* run = CurrentRun();
  if (!run || !run->runner) return 0;
  return (run->runner->ended() ? 1 : 0) | (run->reloadWanted ? 2 : 0);
}

// Frames on the script's clock (the frame after a restart, as the desktop runner runs).
extern "C" EMSCRIPTEN_KEEPALIVE const char* moocafe_script_frames(int count) {
  return OnRunner([count](auto& runner) { runner.Frames(count); });
}

// Where a finger would tap the active object NAME, as "X Y" in fractions of the canvas, or "" when
// there is none: the browser tests touch it through the browser itself.
extern "C" EMSCRIPTEN_KEEPALIVE const char* moocafe_script_point(const char* name) {
  static std::string point;
  point.clear();
  auto* run = CurrentRun();
  if (!run || !run->runner) return point.c_str();
  try {
    if (auto* object = run->runner->FindActive(name)) {
      const auto p = run->runner->PointOf(*object);
      const auto size = run->backend().ScreenSize();
      point = std::to_string(p.x / size.x) + " " + std::to_string(p.y / size.y);
    }
  } catch (const std::exception&) {
    point.clear();
  }
  return point.c_str();
}

namespace Brennik::Platform::Web {

void RegisterBrowserScriptCommands(Run& run) {
  RegisterPlatformScriptCommands(run.commands);
  if (run.game.registerScriptCommands) run.game.registerScriptCommands(run.commands);
  // The app quits (its components save), then the driver reloads the page on the same IndexedDB
  // once the data folder is synced, and runs the frame the desktop's restart runs.
  run.commands.Register("restart", {"restart", 0, 0, false, [&run](ScriptContext& c, const auto&) {
                                      c.app.Quit();
                                      run.reloadWanted = true;
                                    }});
}

}  // namespace Brennik::Platform::Web
