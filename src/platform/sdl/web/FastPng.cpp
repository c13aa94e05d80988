#include <SDL2/SDL_image.h>

#include "platform/sdl/FastPng.h"

namespace Brennik::Platform {

// The page has no libpng: SDL2_image's own writer (miniz inside it) does the same job.
bool WritePngFast(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
  if (IMG_SavePNG(surface, file.string().c_str()) == 0) return true;
  error = IMG_GetError();
  return false;
}

}  // namespace Brennik::Platform
