#include <emscripten.h>

#include <exception>

#include "platform/core/Debug.h"
#include "platform/web/DataFolder.h"
#include "platform/web/Run.h"

// Called by the page (below). A hidden page gets no more frames, so pause runs at once, between
// two frames as the desktop's would, and the data folder is synced before the tab may be closed.
extern "C" EMSCRIPTEN_KEEPALIVE void moocafe_page_hidden(int hidden) {
  using namespace Brennik::Platform;
  Web::Run* run = Web::CurrentRun();
  if (!run || !run->app) return;
  try {
    if (hidden)
      run->app->Pause();
    else
      run->app->Resume();
  } catch (const std::exception& e) {
    Debug::LogError(std::string(e.what()) + (hidden ? " (while pausing)" : " (while resuming)"));
  }
  if (hidden) Web::SyncDataFolder();
}

namespace Brennik::Platform::Web {
namespace {

EM_JS(void, moocafe_listen_to_page, (), {
  const hidden = function(value) { _moocafe_page_hidden(value ? 1 : 0); };
  document.addEventListener('visibilitychange', function() { hidden(document.visibilityState === 'hidden'); });
  // Closing or leaving the page, and coming back to it from the browser's page cache.
  addEventListener('pagehide', function() { hidden(true); });
  addEventListener('pageshow', function(e) { if (e.persisted) hidden(false); });
});

}  // namespace

void ListenToPageLifecycle() {
  static bool listening = false;
  if (listening) return;
  listening = true;
  moocafe_listen_to_page();
}

}  // namespace Brennik::Platform::Web
