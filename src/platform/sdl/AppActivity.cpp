/*
 * Turns each SDL event into at most one game event. Separate flags hold the reasons to pause;
 * Translate changes one, then Update compares their OR with the state last reported and answers
 * only on a difference.
 */
#include "platform/sdl/AppActivity.h"

namespace Brennik::Platform {

std::optional<PlatformEvent::Type> AppActivity::Translate(const SDL_Event& e) {
  using T = PlatformEvent::Type;
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      // SDL follows the closing of the last window with SDL_QUIT; the shared flag lets only the
      // first through.
      if (quit_) return std::nullopt;
      quit_ = true;
      return T::Quit;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      background_ = true;
      return Update();
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      return Update();
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          if (quit_) return std::nullopt;
          quit_ = true;
          return T::Quit;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          return Update();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimized_ = false;
          return Update();
        case SDL_WINDOWEVENT_FOCUS_LOST:
          unfocused_ = true;
          return Update();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          unfocused_ = false;
          return Update();
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          return T::Resize;
        default:
          return std::nullopt;
      }
    default:
      return std::nullopt;
  }
}

std::optional<PlatformEvent::Type> AppActivity::Update() {
  const bool paused = minimized_ || unfocused_ || background_;
  // Minimised and unfocused, a restore alone leaves paused true and returns nothing; the focus
  // gain after it gives Resume.
  if (paused == paused_) return std::nullopt;
  paused_ = paused;
  return paused ? PlatformEvent::Type::Pause : PlatformEvent::Type::Resume;
}

}  // namespace Brennik::Platform
