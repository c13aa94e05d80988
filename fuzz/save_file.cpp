// The raw bytes of a save file, opened as the game opens it (a file that is no store of ours is
// moved aside), then the main game started on it. An error in the log or an exception is a
// finding, as is every sanitizer report.
#include <cstddef>
#include <cstdint>

#include "FuzzGame.h"
#include "platform/app/Application.h"

using namespace Brennik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::AbortOnLoggedErrors();
  const auto folder = Fuzz::Scratch() / "save";
  std::filesystem::remove_all(folder);
  Fuzz::WriteFile(folder / "save.sqlite3", Fuzz::AsText(data, size));
  auto app = Fuzz::NewApp(Fuzz::ProjectAssets(), "MainGame", nullptr, folder);
  app->Start();
  Fuzz::Frames(*app, 30);
  Fuzz::TapAt(*app, {270, 480});
  app->Pause();
  Fuzz::Frames(*app, 2);
  app->Quit();
  return 0;
}
