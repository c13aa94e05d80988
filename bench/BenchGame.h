#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"

namespace Brennik::Bench {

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
