/*
 * Turns SDL mouse and finger events into one stream of pointer events in screen pixels. Translate
 * scales and clamps each position, and lets a press through only when nothing is held, so each
 * PointerDown is followed by moves and one PointerUp from the same source. The last position is
 * stored along the way, because Cancel has no event to take one from.
 */
#include "platform/sdl/PointerMapping.h"

#include <algorithm>

namespace Brennik::Platform {
namespace {
// Both ends are inclusive, so a result can equal the size itself, one past the last pixel index.
Vector2 Clamp(Vector2 p, Vector2Int size) {
  return {std::clamp(p.x, 0.0f, static_cast<float>(size.x)), std::clamp(p.y, 0.0f, static_cast<float>(size.y))};
}
}  // namespace

Vector2 WindowToScreen(Vector2 window, Vector2Int windowSize, Vector2Int screenSize) {
  // A window 400 wide on a screen 800 wide gives 2, so x 150 becomes 300; a zero-sized window
  // falls back to 1 instead of dividing by zero.
  const float sx = windowSize.x > 0 ? static_cast<float>(screenSize.x) / windowSize.x : 1;
  const float sy = windowSize.y > 0 ? static_cast<float>(screenSize.y) / windowSize.y : 1;
  return Clamp({window.x * sx, window.y * sy}, screenSize);
}

Vector2 TouchToScreen(Vector2 normalized, Vector2Int screenSize) {
  return Clamp({normalized.x * screenSize.x, normalized.y * screenSize.y}, screenSize);
}

std::optional<PlatformEvent> PointerTracker::Translate(const SDL_Event& e, Vector2Int windowSize,
                                                       Vector2Int screenSize) {
  using T = PlatformEvent::Type;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      const Vector2 p =
          WindowToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, windowSize, screenSize);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (held()) return std::nullopt;
        mouse_ = true;
        last_ = p;
        return PlatformEvent{T::PointerDown, p};
      }
      // The release of a press that was ignored, or already ended by Cancel, stops here.
      if (!mouse_) return std::nullopt;
      mouse_ = false;
      last_ = p;
      return PlatformEvent{T::PointerUp, p};
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_) return std::nullopt;
      last_ = WindowToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, windowSize, screenSize);
      return PlatformEvent{T::PointerMove, last_};
    }
    case SDL_FINGERDOWN: {
      if (held()) return std::nullopt;
      finger_ = e.tfinger.fingerId;
      last_ = TouchToScreen({e.tfinger.x, e.tfinger.y}, screenSize);
      return PlatformEvent{T::PointerDown, last_};
    }
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Matching the id keeps a second finger from moving or releasing the first one's press.
      if (!finger_ || *finger_ != e.tfinger.fingerId) return std::nullopt;
      last_ = TouchToScreen({e.tfinger.x, e.tfinger.y}, screenSize);
      if (e.type == SDL_FINGERMOTION) return PlatformEvent{T::PointerMove, last_};
      finger_.reset();
      return PlatformEvent{T::PointerUp, last_};
    }
    default:
      return std::nullopt;
  }
}

std::optional<PlatformEvent> PointerTracker::Cancel() {
  if (!held()) return std::nullopt;
  mouse_ = false;
  finger_.reset();
  return PlatformEvent{PlatformEvent::Type::PointerUp, last_};
}

int KeyOf(SDL_Keycode key) {
  // SDL's letter keycodes are lower-case ASCII, so SDLK_c is offset 2 and gives 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  return 0;
}

}  // namespace Brennik::Platform
