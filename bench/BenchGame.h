#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "game/GameComponents.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/app/Application.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"

namespace Brennik::Bench {

// The game's own assets and components on a save folder, started in `scene`, with the simulated
// ad network: what every benchmark and measuring program runs.
inline Platform::AppOptions GameOptions(const std::string& scene, const std::filesystem::path& saves) {
  Platform::AppOptions options;
  options.assets = MOOCAFE_ASSETS_DIR;
  options.scene = scene;
  options.dataPath = saves;
  options.registerComponents = Scripts::RegisterGameComponents;
  options.adNetwork = [] { return std::make_shared<Platform::Ads::SimulatedAdNetwork>(); };
  return options;
}

// The game as a benchmark finds it: its own assets on a 540x960 headless screen, a fresh save in a
// temporary folder named by `name`, started in `scene` and brought to the view to measure by
// play-script lines. `prepare` sets the backend up before the game starts.
struct BenchGame {
  BenchGame(const std::string& name, const std::string& scene, std::initializer_list<const char*> lines,
            const std::function<void(Platform::HeadlessBackend&)>& prepare = {});
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  std::filesystem::path saves;
  Platform::HeadlessBackend backend;
  std::unique_ptr<Platform::Application> app;
  Platform::ScriptCommands commands;
  std::unique_ptr<Platform::ScriptRunner> runner;
};

}  // namespace Brennik::Bench
