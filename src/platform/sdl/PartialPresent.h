#pragma once
#include <SDL2/SDL.h>

#include <memory>

namespace Brennik::Platform {

// Showing part of a frame. Under a software GL driver each shown frame costs a draw of every
// pixel of the window, however little changed; on X11 such a driver can instead copy a part of
// the back buffer to the window (GLX_MESA_copy_sub_buffer) and leaves the back buffer as it was.
// Every frame is then shown that way, never swapped, so the back buffer always holds the frame
// on screen and a small change is drawn and copied alone.
class PartialPresent {
 public:
  // The way to the window's pixels where SDL draws with OpenGL through GLX on a software driver
  // that has the extension; none elsewhere (GPU drivers, other systems, the browser).
  static std::unique_ptr<PartialPresent> Find(SDL_Window* window, SDL_Renderer* renderer);

  // Draws what the renderer has queued and shows `area` of it (screen pixels, origin top left).
  void Show(SDL_Renderer* renderer, const SDL_Rect& area) const;

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using Current = void* (*)();
  using CurrentDrawable = unsigned long (*)();
  PartialPresent(CopySubBuffer copy, Current display, CurrentDrawable drawable)
      : copy_(copy), display_(display), drawable_(drawable) {}
  CopySubBuffer copy_;
  Current display_;
  CurrentDrawable drawable_;
};

}  // namespace Brennik::Platform
