// moocafe: the café escape room. A window where there is a display; headless with a play script.
#include <SDL2/SDL.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "game/GameComponents.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/data/Check.h"
#include "platform/data/DataError.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/Soak.h"
#include "platform/sdl/WindowBackend.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserRun.h"
#endif

using namespace Brennik;
using namespace Brennik::Platform;

namespace {

// SDL hands over a string that the caller must release with SDL_free, so it is copied into the
// path first. If SDL has no folder to give, a folder under the working directory is used.
std::filesystem::path DefaultDataPath() {
  char* pref = SDL_GetPrefPath("Brennik", "moocafe");
  if (!pref) return std::filesystem::current_path() / "moocafe-data";
  std::filesystem::path p(pref);
  SDL_free(pref);
  return p;
}

// A driver named in SDL_VIDEODRIVER counts as a display by itself, even without an X or Wayland
// session.
bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// Both numbers must lie in 1 to 16384. The outputs may be overwritten even on failure: "0x960"
// sets w to 0 and returns false, so use them only after true.
bool ParseSize(const std::string& text, int& w, int& h) {
  return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
  // In a browser the page is the window and its address holds the options (platform/web).
  (void)argc, (void)argv;
  // A browser build ends here; none of the options below apply to it.
  return Web::RunInBrowser({Scripts::RegisterGameComponents, Scripts::RegisterGameScriptCommands});
#endif
  CLI::App cli{"moocafe: escape from the Moo Moo Café"};
  cli.set_version_flag("--version", std::string("moocafe ") + MOOCAFE_VERSION);
  // An option that is not given leaves its variable alone, so these initial values are the
  // defaults.
  std::string assets = MOOCAFE_ASSETS_DIR, scene, saveDir, settings, script, screenshots, logFile, window = "540x960",
              font;
  bool headless = false, check = false, reportFirstFrames = false;
  cli.add_option("--assets", assets, "assets folder (scenes, templates, sprites, audio, settings.json)");
  cli.add_option("--scene", scene, "scene to start with (default: the settings' startScene, else Title)");
  cli.add_option("--save-dir", saveDir, "folder of the save store and screenshots (default: the user's data folder)");
  cli.add_option("--settings", settings, "settings file that overrides assets/settings.json");
  cli.add_flag("--headless", headless, "run without a display (needs --script)");
  cli.add_option("--script", script, "play script to run (headless, or in a window)");
  cli.add_option("--screenshots", screenshots, "folder for the play script's screenshots");
  cli.add_flag("--check", check, "load every scene and template and report every error");
  cli.add_option("--log-file", logFile, "also write the log to this file");
  cli.add_option("--window", window, "window size WxH (default 540x960)");
  cli.add_option("--font", font, "font file for texts (default: a Japanese font from fontconfig)");
  cli.add_flag("--report-first-frames", reportFirstFrames,
               "print when the first frame and the first complete frame are presented (bench/first-frame)");
  SoakOptions soak;
  // The soak options join the same parser and so must be added before the parse.
  AddSoakOptions(cli, soak);
  // This macro returns from main itself, on a bad option as well as after --help or --version.
  CLI11_PARSE(cli, argc, argv);

  std::ofstream logOut;
  if (!logFile.empty()) {
    // Append mode keeps the log of earlier runs.
    logOut.open(logFile, std::ios::app);
    if (!logOut) {
      std::cerr << logFile << ": cannot open the log file\n";
      return 1;
    }
  }
  // The sink is added after the parse because quiet is worked out once, here, from the options. It
  // refers to logOut, which is declared before the application and so outlives it.
  Debug::AddSink([&logOut, quiet = !script.empty() || soak.taps > 0](LogLevel level, const std::string& text) {
    const std::string line = "[" + std::string(LevelName(level)) + "] " + text + "\n";
    // A scripted run prints only warnings and errors, so its own failures stand out.
    if (!quiet || level != LogLevel::Info) std::cerr << line;
    // The file gets every level, even in a quiet run, and the flush keeps the last lines if the
    // program dies.
    if (logOut) logOut << line << std::flush;
  });

  // The check needs neither backend nor save folder, so it comes before the display test and works
  // on a machine without one.
  if (check) {
    ComponentRegistry registry;
    Application::RegisterAll(registry, Scripts::RegisterGameComponents);
    const auto report = CheckAssets(assets, registry);
    for (const auto& e : report.errors) std::cout << e << "\n";
    if (!report.errors.empty()) {
      std::cout << report.errors.size() << " error(s) in " << assets << "\n";
      return 1;
    }
    std::cout << "ok: " << report.scenes << " scenes, " << report.templates << " templates\n";
    return 0;
  }

  // Options that do not fit together return 2; errors found while working return 1.
  if (soak.taps > 0 && (!headless || !script.empty())) {
    std::cerr << "--soak runs headless and plays its own script: give --headless and no --script\n";
    return 2;
  }
  // Nothing would drive a headless run without a script; a soak run is let through as it brings
  // its own.
  if (headless && script.empty() && soak.taps == 0) {
    std::cerr << "--headless needs --script FILE (a play script; see README.md)\n";
    return 2;
  }
  if (!headless && !HasDisplay()) {
    std::cerr
        << "no display here: run headless with a play script, for example\n"
           "  moocafe --headless --save-dir \"$(mktemp -d)\" --script tests/game/title_flow.play --screenshots shots\n"
           "or start a virtual display: xvfb-run -s \"-screen 0 1080x1920x24\" moocafe\n";
    return 2;
  }
  int width = 540, height = 960;
  // The size is needed headless too, as both backends take it.
  if (!ParseSize(window, width, height)) {
    std::cerr << "--window takes WxH, for example 540x960\n";
    return 2;
  }

  // Keeps a soak run away from the default data folder, where a player's own saves are.
  if (soak.taps > 0 && saveDir.empty()) saveDir = FreshSoakFolder().string();

  AppOptions options;
  options.assets = assets;
  options.scene = scene;
  options.dataPath = saveDir.empty() ? DefaultDataPath() : std::filesystem::path(saveDir);
  options.settingsFile = settings;
  // The same function as in the --check branch, so the check knows the game components that a real
  // run uses.
  options.registerComponents = Scripts::RegisterGameComponents;
  // The advertising SDK is chosen here like the backend: the simulated network on every platform
  // this program builds for.
  options.adNetwork = [] { return std::make_shared<Ads::SimulatedAdNetwork>(); };

  try {
    // Both backends take the same three things; only the headless one needs no display.
    const Vector2Int size{width, height};
    // Declared before the application, which refers to it, so that it is destroyed after it.
    std::unique_ptr<Backend> backend;
    if (headless)
      backend = std::make_unique<HeadlessBackend>(size, font, assets);
    else {
      // Held by its own type first, since ReportFirstFrames is called on the window backend before
      // it becomes a plain Backend.
      auto window = std::make_unique<WindowBackend>(size, font, assets);
      if (reportFirstFrames) window->ReportFirstFrames();
      backend = std::move(window);
    }
    Application app(*backend, options);
    ScriptCommands commands;
    // Both sets of commands are in place before a soak run or a script runner is given them.
    RegisterPlatformScriptCommands(commands);
    Scripts::RegisterGameScriptCommands(commands);
    if (soak.taps > 0) {
      const int rc = RunSoak(app, commands, soak);  // starts the app once it watches the log
      // The result is kept in rc so that the application can quit before main returns it.
      app.Quit();
      return rc;
    }
    // The runner records the log from the first line on, so a script can check what the first
    // scene's load wrote.
    std::optional<ScriptRunner> runner;
    if (!script.empty()) runner.emplace(app, commands, screenshots);
    app.Start();
    // A script replaces the main loop, in a window as well, and its result becomes the exit code.
    if (runner) {
      const int rc = runner->Run(script);
      app.Quit();
      return rc;
    }
    // Reached only in a window without a script, since the other cases returned above.
    app.Run();
    return 0;
  } catch (const DataError& e) {
    // Printed as it stands, while other exceptions get the program's name in front.
    std::cerr << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "moocafe: " << e.what() << "\n";
    return 1;
  }
}
