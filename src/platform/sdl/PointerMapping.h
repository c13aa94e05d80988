#pragma once
#include <SDL2/SDL.h>

#include <optional>

#include "platform/app/Backend.h"
#include "platform/core/Math.h"

namespace Brennik::Platform {

// A mouse position in window coordinates (points, which on a HiDPI display are larger than
// pixels) to screen pixels, clamped to the screen.
Vector2 WindowToScreen(Vector2 window, Vector2Int windowSize, Vector2Int screenSize);
// A finger position (fractions of the window) to screen pixels, clamped to the screen.
Vector2 TouchToScreen(Vector2 normalized, Vector2Int screenSize);

// Mouse and touch as the runtime's single pointer: the left button, or the first finger while
// the mouse is up; other fingers and the mouse events SDL makes up from touches are ignored.
class PointerTracker {
 public:
  std::optional<PlatformEvent> Translate(const SDL_Event& event, Vector2Int windowSize, Vector2Int screenSize);
  // A pointer still held when the app loses the pointer (focus lost, background) is released
  // where it was, so nothing stays pressed for good.
  std::optional<PlatformEvent> Cancel();
  bool held() const { return mouse_ || finger_.has_value(); }

 private:
  bool mouse_ = false;
  std::optional<SDL_FingerID> finger_;
  Vector2 last_{};
};

// The key code of a key the game may ask for: letters as upper-case ASCII, digits; 0 for others.
int KeyOf(SDL_Keycode key);

}  // namespace Brennik::Platform
