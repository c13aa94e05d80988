#include "platform/sdl/SdlLibraries.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace Brennik::Platform {
namespace {
int holders = 0;
}

SdlLibraries::SdlLibraries() {
  if (holders++ > 0) return;
  if (TTF_Init() != 0) {
    --holders;
    throw std::runtime_error(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
  }
  // PNG for pictures and screenshots; SVG needs no flag.
  IMG_Init(IMG_INIT_PNG);
}

SdlLibraries::~SdlLibraries() {
  if (--holders > 0) return;
  IMG_Quit();
  TTF_Quit();
}

}  // namespace Brennik::Platform
