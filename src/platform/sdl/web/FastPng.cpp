#include "platform/sdl/FastPng.h"

#include <SDL2/SDL_image.h>

#include "platform/sdl/SdlHandles.h"

namespace Brennik::Platform {

// The page has no libpng: SDL2_image's own writer (miniz inside it) does the same job.
bool WritePngFast(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
  if (IMG_SavePNG(surface, file.string().c_str()) == 0) return true;
  error = IMG_GetError();
  return false;
}

// The page runs on one thread, so SDL's state is this caller's to use.
bool WritePngFast(const std::uint8_t* rgba, int width, int height, int pitch, const std::filesystem::path& file,
                  std::string& error) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32, pitch,
                                                        SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  return WritePngFast(surface.get(), file, error);
}

}  // namespace Brennik::Platform
