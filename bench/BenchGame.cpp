/*
 * Brings a game up in the constructor and tears it down in the destructor, around a save folder
 * that lasts no longer than the object.
 */
#include "BenchGame.h"

namespace Brennik::Bench {

using namespace Brennik::Platform;

BenchGame::BenchGame(const std::string& name, const std::string& scene, std::initializer_list<const char*> lines,
                     const std::function<void(HeadlessBackend&)>& prepare)
    : saves(std::filesystem::temp_directory_path() / ("moocafe-bench-" + name)),
      backend({540, 960}, "", MOOCAFE_ASSETS_DIR) {
  // Leftovers under the same name would make the save not fresh.
  std::filesystem::remove_all(saves);
  if (prepare) prepare(backend);
  app = std::make_unique<Application>(backend, GameOptions(scene, saves));
  RegisterPlatformScriptCommands(commands);
  Scripts::RegisterGameScriptCommands(commands);
  app->Start();
  runner = std::make_unique<ScriptRunner>(*app, commands, saves);
  for (const char* line : lines) runner->RunLine(line);
}

BenchGame::~BenchGame() {
  // The runner was built on *app, so it goes first.
  runner.reset();
  app->Quit();
  app.reset();
  std::filesystem::remove_all(saves);
}

}  // namespace Brennik::Bench
