#pragma once
#include <SDL2/SDL.h>

#include <optional>

#include "platform/app/Backend.h"

namespace Brennik::Platform {

// What window and app events mean to the game. The app is paused while the window is minimised,
// has lost the focus, or (on a phone) is in the background; only changes are reported, so a
// minimise that also loses the focus pauses once. Closing the window or the app ending is Quit
// (once); a change of the window's size is Resize.
class AppActivity {
 public:
  std::optional<PlatformEvent::Type> Translate(const SDL_Event& event);
  bool paused() const { return paused_; }

 private:
  std::optional<PlatformEvent::Type> Update();
  bool minimized_ = false;
  bool unfocused_ = false;
  bool background_ = false;
  bool paused_ = false;
  bool quit_ = false;
};

}  // namespace Brennik::Platform
