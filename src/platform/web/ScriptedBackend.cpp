#include "platform/web/ScriptedBackend.h"

#include <emscripten.h>

namespace Brennik::Platform::Web {
namespace {

// (x, y) are fractions of the canvas; the event lands where a finger at that spot would.
EM_JS(void, moocafe_dispatch_touch, (const char* type, int id, double x, double y), {
  const canvas = Module.canvas;
  const r = canvas.getBoundingClientRect();
  const clientX = r.left + x * r.width;
  const clientY = r.top + y * r.height;
  const touch = new Touch({identifier : id, target : canvas, clientX : clientX, clientY : clientY,
                           pageX : clientX + scrollX, pageY : clientY + scrollY, screenX : clientX,
                           screenY : clientY, radiusX : 1, radiusY : 1, force : 1});
  const kind = UTF8ToString(type);
  const down = kind === 'touchstart';
  canvas.dispatchEvent(new TouchEvent(kind, {
    bubbles : true, cancelable : true, composed : true, touches : down ? [touch] : [],
    targetTouches : down ? [touch] : [], changedTouches : [touch]
  }));
});

}  // namespace

ScriptedBackend::ScriptedBackend(Backend& window)
    : window_(window), audio_([this] { return window_.Now(); }) {}

void ScriptedBackend::Present(const DrawList& list) {
  pending_ = nullptr;
  window_.Present(list);
}

void ScriptedBackend::PresentLazily(const std::function<DrawList()>& build) {
  pending_ = build;
}

void ScriptedBackend::FreezeFrame() {
  if (!pending_) return;
  auto build = std::move(pending_);
  Present(build());
}

bool ScriptedBackend::SaveScreenshot(const std::filesystem::path& file) {
  FreezeFrame();
  return window_.SaveScreenshot(file);
}

void ScriptedBackend::Inject(const PlatformEvent& event) {
  using T = PlatformEvent::Type;
  if (event.type != T::PointerDown && event.type != T::PointerUp) {
    window_.Inject(event);
    return;
  }
  const Vector2Int size = ScreenSize();
  const double x = size.x > 0 ? event.position.x / size.x : 0;
  const double y = size.y > 0 ? event.position.y / size.y : 0;
  if (event.type == T::PointerDown) {
    // While a finger is down the game follows it alone, so a second press has nothing to reach.
    if (touch_) return;
    touch_ = nextTouch_++;
    moocafe_dispatch_touch("touchstart", touch_, x, y);
  } else {
    // A release with no press still reaches the game as a pointer up, as the desktop runner's does.
    if (!touch_) {
      window_.Inject(event);
      return;
    }
    moocafe_dispatch_touch("touchend", touch_, x, y);
    touch_ = 0;
  }
}

}  // namespace Brennik::Platform::Web
