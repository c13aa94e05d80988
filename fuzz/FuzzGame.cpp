/*
 * Runs the game headless for the fuzz targets. The backend and the scratch folder are made on
 * first use and serve every later input, while NewApp builds a separate Application on that shared
 * backend. Taps are injected into the backend first, and Frames then moves the clock and steps the
 * app until the count is reached or the app quits.
 */
#include "FuzzGame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "game/GameComponents.h"
#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/headless/HeadlessBackend.h"

namespace Brennik::Fuzz {
using namespace Platform;

std::filesystem::path ProjectAssets() { return MOOCAFE_ASSETS_DIR; }

const std::filesystem::path& Scratch() {
  static const std::filesystem::path dir = [] {
    // The process id keeps fuzzers running side by side apart; ids get reused, so an earlier
    // process's leftovers are removed first.
    auto d = std::filesystem::temp_directory_path() / ("moocafe-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

HeadlessBackend& Backend() {
  static HeadlessBackend* backend = [] {
    // The final 0 keeps a driver already set in the environment. Both are set before the backend
    // is built.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Kept for the life of the process: SDL's libraries are shut down at exit.
    auto* b = new HeadlessBackend({540, 960});
    b->SetAssetsRoot(ProjectAssets());
    return b;
  }();
  return *backend;
}

std::unique_ptr<Application> NewApp(const std::filesystem::path& assets, const std::string& scene,
                                    std::shared_ptr<KeyValueStore> store, const std::filesystem::path& dataPath) {
  AppOptions options;
  options.assets = assets;
  options.scene = scene;
  // Runs that pass no path share this one folder, so files left there are still present for the
  // next input.
  options.dataPath = dataPath.empty() ? Scratch() / "data" : dataPath;
  options.store = std::move(store);
  options.registerComponents = Scripts::RegisterGameComponents;
  return std::make_unique<Application>(Backend(), options);
}

void Frames(Application& app, int count) {
  for (int i = 0; i < count && !app.quitting(); ++i) {
    app.backend().AdvanceClock(1.0 / 60.0);
    app.Frame();
  }
}

void TapAt(Application& app, Vector2 screen) {
  app.backend().Inject({PlatformEvent::Type::PointerDown, screen});
  app.backend().Inject({PlatformEvent::Type::PointerUp, screen});
  Frames(app, 1);
}

void TapAround(Application& app) {
  static constexpr Vector2 kPoints[] = {{270, 480}, {40, 480},  {500, 480}, {270, 880}, {60, 880},
                                        {480, 80},  {270, 700}, {270, 300}, {150, 600}, {400, 600}};
  for (const auto& p : kPoints) {
    TapAt(app, p);
    // With the frame inside TapAt each point takes 21 frames, so the ten points take 210, or 3.5 s
    // of game time.
    Frames(app, 20);
  }
}

void AbortOnLoggedErrors() {
  // The static adds the sink once, though targets call this for each input.
  static const int sink = Debug::AddSink([](LogLevel level, const std::string& text) {
    if (level != LogLevel::Error) return;
    std::fprintf(stderr, "error logged: %s\n", text.c_str());
    std::abort();
  });
  (void)sink;
}

}  // namespace Brennik::Fuzz
