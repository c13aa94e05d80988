#include "platform/sdl/FastPng.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace Brennik::Platform {
namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

void OnPngError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

// libpng jumps out of this function on an error, so it holds nothing that needs destroying.
bool Write(png_structp png, png_infop info, std::FILE* out, int width, int height, const std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // No row filter and the fastest deflate level: on flat game art this is both the quickest and
  // about the smallest (measured on the game's screenshots).
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  return true;
}
}  // namespace

bool WritePngFast(const std::uint8_t* rgba, int width, int height, int pitch, const std::filesystem::path& file,
                  std::string& error) {
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.string().c_str(), "wb"));
  if (!out) {
    error = "cannot open the file for writing";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(rgba) + static_cast<std::ptrdiff_t>(y) * pitch;
  const bool ok = Write(png, info, out.get(), width, height, rows);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(out.release()) != 0 && ok) {
    error = "cannot finish writing the file";
    return false;
  }
  return ok;
}

bool WritePngFast(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
  SurfacePtr converted;
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
      error = SDL_GetError();
      return false;
    }
    rgba = converted.get();
  }
  if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
  const bool ok =
      WritePngFast(static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, file, error);
  if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
  return ok;
}

}  // namespace Brennik::Platform
