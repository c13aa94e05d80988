#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace Brennik::Platform {

// Writes a surface as an RGBA PNG with light compression: test screenshots are written often
// and read rarely, so speed matters more than size. Returns false with `error` set on failure.
bool WritePngFast(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);
// The same for RGBA rows `pitch` bytes apart; it touches no SDL state, so any thread may call it.
bool WritePngFast(const std::uint8_t* rgba, int width, int height, int pitch, const std::filesystem::path& file,
                  std::string& error);

}  // namespace Brennik::Platform
