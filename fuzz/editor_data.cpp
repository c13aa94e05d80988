// One editor-data file, read as a template and as a scene; a file that reads clean is built in a
// headless world and run for half a second. A load error is the expected answer to bad data;
// anything else that escapes, and every sanitizer report, is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "game/GameComponents.h"
#include "platform/app/Application.h"
#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataError.h"
#include "platform/data/DataLoader.h"
#include "platform/data/Instantiate.h"
#include "platform/save/KeyValueStore.h"

using namespace Brennik;
using namespace Brennik::Platform;

namespace {

constexpr const char* kTemplate = "fuzz/Input.json";
constexpr const char* kScene = "Fuzz";

// The project's assets with the input beside them: scenes/Fuzz.json and fuzz/Input.json.
const std::filesystem::path& Overlay() {
  static const std::filesystem::path root = [] {
    const auto dir = Fuzz::Scratch() / "assets";
    std::filesystem::create_directories(dir / "scenes");
    for (const auto& e : std::filesystem::directory_iterator(Fuzz::ProjectAssets())) {
      const auto name = e.path().filename();
      if (name == "scenes") {
        for (const auto& s : std::filesystem::directory_iterator(e.path()))
          std::filesystem::create_symlink(s.path(), dir / "scenes" / s.path().filename());
      } else {
        std::filesystem::create_symlink(e.path(), dir / name);
      }
    }
    return dir;
  }();
  return root;
}

const ComponentRegistry& Registry() {
  static const ComponentRegistry registry = [] {
    ComponentRegistry r;
    Application::RegisterAll(r, Scripts::RegisterGameComponents);
    return r;
  }();
  return registry;
}

bool ReadsClean(const std::string& path, bool scene) {
  Assets assets;
  assets.SetRoot(Overlay());
  assets.SetRegistry(&Registry());
  std::vector<std::string> errors;
  try {
    DataLoader loader(assets, &errors);
    const auto file = scene ? loader.ParseScene(path) : loader.ParseTemplate(path);
    return file && errors.empty();
  } catch (const DataError&) {
    return false;
  }
}

void Build(bool scene) {
  auto app = Fuzz::NewApp(Overlay(), kScene, NewMemoryStore());
  try {
    if (scene) {
      app->Start();
    } else {
      app->StartEmpty();
      Instantiate(app->world(), app->world().Service<Assets>().LoadTemplate(kTemplate));
    }
    Fuzz::Frames(*app, 30);
  } catch (const DataError&) {
  }
  app->Quit();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = Fuzz::AsText(data, size);
  Fuzz::WriteFile(Overlay() / kTemplate, text);
  Fuzz::WriteFile(Overlay() / "scenes" / (std::string(kScene) + ".json"), text);
  if (ReadsClean(kTemplate, false)) Build(false);
  if (ReadsClean(std::string("scenes/") + kScene + ".json", true)) Build(true);
  return 0;
}
