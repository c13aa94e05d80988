#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/data/ComponentRegistry.h"

namespace Brennik::Platform {

class AppContext;
class Backend;
class World;
class KeyValueStore;
namespace Ads {
class SimulatedAdNetwork;
}

struct AppOptions {
  std::filesystem::path assets;          // the assets folder
  std::string scene;                     // empty: the settings' "startScene", else "Title"
  std::filesystem::path dataPath;        // the user's data folder (save store, screenshots)
  std::filesystem::path settingsFile;    // overrides assets/settings.json when set
  nlohmann::ordered_json settingsOverride = nlohmann::ordered_json::object();
  std::shared_ptr<KeyValueStore> store;  // null: SQLite in dataPath
  // Registers the game's component types (the runtime's own are always registered).
  std::function<void(ComponentRegistry&)> registerComponents;
  // The ad network behind the SDK, one per run (chosen like the backend); null: a simulated one.
  std::function<std::shared_ptr<Ads::SimulatedAdNetwork>()> adNetwork;
};

// One run of the game on a backend: the world, the frame loop, the application events.
// `Restart` ends the run and starts a new one on the same save store.
class Application {
 public:
  Application(Backend& backend, AppOptions options);
  ~Application();

  // Creates the world and loads the start scene; throws DataError when the scene cannot be read.
  void Start();
  // Creates the world with no scene (tests build what they need).
  void StartEmpty();
  // One frame, in the order: main-thread queue, pointer events, Start, Update, timers, tweens,
  // end-of-frame destruction and scene change, draw.
  void Frame();
  // Frames until quit (window).
  void Run();

  void Pause();
  void Resume();
  // Components get OnApplicationQuit, then the run ends.
  void Quit();
  void Restart(const std::string& scene = "");
  bool quitting() const { return quit_; }

  // The runtime's component types, then the game's.
  static void RegisterAll(ComponentRegistry& registry, const std::function<void(ComponentRegistry&)>& game);

  World& world();
  Backend& backend() { return backend_; }
  KeyValueStore& store();
  const ComponentRegistry& registry() const { return registry_; }
  const std::string& startScene() const { return startScene_; }
  const nlohmann::ordered_json& settings() const { return settings_; }

 private:
  void CreateWorld();
  void NoticeIfSavesFail();
  void InstallAdNetwork(World& w, const AppContext& ctx);
  void EndWorld();

  Backend& backend_;
  AppOptions options_;
  ComponentRegistry registry_;
  nlohmann::ordered_json settings_;
  std::string startScene_;
  std::shared_ptr<KeyValueStore> store_;
  std::unique_ptr<World> world_;
  double lastTime_ = 0;
  bool quit_ = false;
  bool paused_ = false;
  bool saveNoticeShown_ = false;
};

}  // namespace Brennik::Platform
