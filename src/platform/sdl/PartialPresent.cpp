#include "platform/sdl/PartialPresent.h"

#include <cstring>
#include <string_view>

namespace Brennik::Platform {

std::unique_ptr<PartialPresent> PartialPresent::Find(SDL_Window* window, SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
  (void)window;
  (void)renderer;
  return nullptr;
#else
  SDL_RendererInfo info{};
  const char* video = SDL_GetCurrentVideoDriver();
  if (!window || !renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::string_view(info.name) != "opengl" || !video || std::string_view(video) != "x11")
    return nullptr;
  // GLX's own entry points, found through SDL's GL loader: nothing links against GL or X11.
  auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
  auto copy = reinterpret_cast<CopySubBuffer>(find("glXCopySubBufferMESA"));
  auto display = reinterpret_cast<Current>(find("glXGetCurrentDisplay"));
  auto drawable = reinterpret_cast<CurrentDrawable>(find("glXGetCurrentDrawable"));
  using Extensions = const char* (*)(void*, int);
  auto extensions = reinterpret_cast<Extensions>(find("glXQueryExtensionsString"));
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(find("glGetString"));
  if (!copy || !display || !drawable || !extensions || !getString || !display() || !drawable()) return nullptr;
  // A name is only found as a word of the list.
  auto has = [](const char* list, std::string_view word) {
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
      const auto end = rest.find(' ');
      if (rest.substr(0, end) == word) return true;
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    return false;
  };
  // Screen 0: the extension list of GLX here is the same for every screen.
  if (!has(extensions(display(), 0), "GLX_MESA_copy_sub_buffer")) return nullptr;
  // Only where the CPU draws: a GPU swaps whole frames cheaply and in step with the display.
  constexpr unsigned kRenderer = 0x1F01;
  const auto* name = reinterpret_cast<const char*>(getString(kRenderer));
  if (!name || (!std::strstr(name, "llvmpipe") && !std::strstr(name, "softpipe") && !std::strstr(name, "swrast")))
    return nullptr;
  return std::unique_ptr<PartialPresent>(new PartialPresent(copy, display, drawable));
#endif
}

void PartialPresent::Show(SDL_Renderer* renderer, const SDL_Rect& area) const {
  SDL_RenderFlush(renderer);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Rect shown{};
  const SDL_Rect screen{0, 0, w, h};
  if (!SDL_IntersectRect(&area, &screen, &shown)) return;
  // GLX counts rows from the bottom of the window.
  copy_(display_(), drawable_(), shown.x, h - shown.y - shown.h, shown.w, shown.h);
}

}  // namespace Brennik::Platform
