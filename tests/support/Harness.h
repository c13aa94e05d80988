#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "support/LogCapture.h"

namespace Brennik::Platform {
class Application;
class World;
class GameObject;
class ComponentRegistry;
class KeyValueStore;
class Transform;
class RecordingAudioDevice;
class HeadlessBackend;
}  // namespace Brennik::Platform

namespace Brennik::Testing {

// Runs a world headless on the manual clock (frames of 1/60 s), with an in-memory save store
// unless one is given, and lets a test tap, wait and look.
class Harness {
 public:
  struct Options {
    std::filesystem::path assets = MOOCAFE_FIXTURES_DIR;  // tests/fixtures by default
    // Registers the component types the test needs (the platform's are always there).
    std::function<void(Platform::ComponentRegistry&)> registerComponents;
    std::shared_ptr<Platform::KeyValueStore> store;  // null: a fresh in-memory store
    Platform::Vector2Int screen{540, 960};
    std::string settingsJson = "{}";  // merged over the assets' settings.json
  };
  Harness();
  explicit Harness(Options options);
  ~Harness();

  Platform::Application& app();
  Platform::World& world();
  Platform::KeyValueStore& store();
  Platform::RecordingAudioDevice& audio();
  Platform::HeadlessBackend& backend();
  LogCapture& log() { return log_; }

  // Loads a scene of the assets folder now and runs no frame.
  void LoadScene(const std::string& name);
  // Builds a template instance now (Awake inside), under `parent` or at the top.
  Platform::GameObject* Instantiate(const std::string& templatePath, Platform::Transform* parent = nullptr);

  void Step(int frames = 1);
  void Wait(double seconds);  // whole frames of 1/60 s, at least one
  // Waits until input is open (the event system active), at most `limit` seconds; false if not.
  bool WaitInput(double limit = 30);

  // Pointer down and up at the object's screen point, through the event system (a closed gate or
  // a covering panel stops it, as for a person), then one frame. False if the object is not found.
  bool Tap(const std::string& nameOrPath);
  bool Tap(Platform::GameObject* object);
  bool TapAt(Platform::Vector2 screen);
  bool Press(const std::string& nameOrPath);
  bool Release(const std::string& nameOrPath);

  // An active object by name or path "A/B/C" (matched at its end), or null.
  Platform::GameObject* Find(const std::string& nameOrPath) const;
  bool InputOpen() const;

  void Pause();
  void Resume();
  // Quits the run (OnApplicationQuit) and starts a new one on the same save store.
  void Restart(const std::string& scene);
  // The data folder of this harness (a fresh temporary folder, removed at the end).
  const std::filesystem::path& dataPath() const { return dataPath_; }

 private:
  LogCapture log_;
  std::filesystem::path dataPath_;
  std::unique_ptr<Platform::HeadlessBackend> backend_;
  std::unique_ptr<Platform::Application> app_;
};

}  // namespace Brennik::Testing
