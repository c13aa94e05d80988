/*
 * Starts a game inside a web page and keeps it running after RunInBrowser has returned. The run is
 * assembled, stored in `current`, and then either driven by the browser's frame callback or, with
 * a script option, left ready for script commands. Exceptions from setup or from a frame end up as
 * an error shown on the page.
 */
#include "platform/web/BrowserRun.h"

#include <emscripten.h>

#include <exception>
#include <iostream>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/web/DataFolder.h"
#include "platform/web/PageOptions.h"
#include "platform/sdl/web/PagePaths.h"
#include "platform/web/Run.h"

namespace Brennik::Platform::Web {
namespace {

// Owns the run beyond RunInBrowser, since Frame is a plain function called later and has no other
// way to reach it.
std::unique_ptr<Run> current;

// Cancelling the loop stops further Frame calls, so a broken game does not raise the same error
// every frame.
void Fail(const std::string& what) {
  ShowPageError(what);
  emscripten_cancel_main_loop();
}

void Frame() {
  static bool first = true;
  try {
    current->app->Frame();
    // Comes after the app's frame, so the page is not told of a first frame that threw.
    if (first) EM_ASM(Module.moocafeFirstFrame(););
    first = false;
  } catch (const std::exception& e) {
    Fail(std::string("moocafe: ") + e.what());
  }
}

}  // namespace

// Null until RunInBrowser has built the window and application.
Run* CurrentRun() { return current.get(); }

int RunInBrowser(BrowserGame game) {
  const auto script = PageOption("script");
  // The log goes to the browser's console; a scripted run shows warnings and errors only, as the
  // desktop runner does.
  Debug::AddSink([quiet = script.has_value()](LogLevel level, const std::string& text) {
    if (level != LogLevel::Info)
      std::cerr << "[" << LevelName(level) << "] " << text << std::endl;
    else if (!quiet)
      std::cout << "[" << LevelName(level) << "] " << text << std::endl;
  });
  // Built in a local first, so an exception while creating the window or application leaves
  // `current` empty.
  auto run = std::make_unique<Run>();
  run->game = std::move(game);
  try {
    AppOptions options;
    options.assets = kAssets;
    options.scene = PageOption("scene").value_or("");
    options.dataPath = kDataFolder;
    options.registerComponents = run->game.registerComponents;
    options.store = SyncedStore(OpenSqliteStore(kDataFolder));
    options.adNetwork = [] { return std::make_shared<Ads::SimulatedAdNetwork>(); };

    run->window = std::make_unique<WindowBackend>(Vector2Int{540, 960}, kBundledFont, kAssets);
    if (script) run->scripted = std::make_unique<ScriptedBackend>(*run->window);
    run->app = std::make_unique<Application>(run->backend(), options);
    current = std::move(run);
    ListenToPageLifecycle();

    if (!script) {
      current->app->Start();
      // A rate of 0 follows the browser's own frame timing, and false makes the call return
      // instead of unwinding the stack.
      emscripten_set_main_loop(Frame, 0, false);
      return 0;
    }
    // A page reloaded by the script's restart records the start's log, as the desktop runner's
    // restart does; a first start is recorded from after it, as there.
    RegisterBrowserScriptCommands(*current);
    const bool restarted = *script == "restart";
    if (!restarted) current->app->Start();
    current->runner = std::make_unique<ScriptRunner>(*current->app, current->commands, kScreenshots);
    // Complements the test above, so Start runs once on either path.
    if (restarted) current->app->Start();
    EM_ASM(if (Module.moocafeScriptReady) Module.moocafeScriptReady(););
    return 0;
  } catch (const std::exception& e) {
    ShowPageError(std::string("moocafe: ") + e.what());
    return 1;
  }
}

}  // namespace Brennik::Platform::Web
