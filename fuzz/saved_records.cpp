// Saved key/value records, one a line as KEY<TAB>JSON, then the main game started on them with a
// few taps, a pause and a restart. Bad saved data must take the damage path: an error in the log
// or an exception is a finding, as is every sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "platform/app/Application.h"
#include "platform/save/KeyValueStore.h"

using namespace Brennik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::AbortOnLoggedErrors();
  auto store = Platform::NewMemoryStore();
  const std::string text(Fuzz::AsText(data, size));
  for (std::size_t at = 0; at < text.size();) {
    const auto end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    const auto tab = line.find('\t');
    if (tab != std::string::npos) store->SaveText(line.substr(0, tab), line.substr(tab + 1));
  }
  auto app = Fuzz::NewApp(Fuzz::ProjectAssets(), "MainGame", store);
  app->Start();
  Fuzz::Frames(*app, 60);
  Fuzz::TapAround(*app);
  app->Pause();
  Fuzz::Frames(*app, 2);
  app->Resume();
  Fuzz::Frames(*app, 2);
  app->Restart("MainGame");
  Fuzz::Frames(*app, 60);
  app->Quit();
  return 0;
}
