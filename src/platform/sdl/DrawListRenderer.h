#pragma once
#include <SDL2/SDL.h>

#include <filesystem>

#include "platform/render/DrawList.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextRenderer.h"

namespace Brennik::Platform {

// Draws a DrawList onto an SDL renderer: the letterbox colour, the camera's background, then the
// items back to front (world items clipped to the viewport), each tinted, faded and turned about
// its pivot. The window and the headless backend share it.
class DrawListRenderer {
 public:
  // fontFile: a font for texts; empty finds a Japanese one through fontconfig.
  DrawListRenderer(SDL_Renderer* renderer, std::filesystem::path assetsRoot, std::filesystem::path fontFile);

  void Draw(const DrawList& list);
  void SetAssetsRoot(std::filesystem::path root) { assetsRoot_ = std::move(root); }
  PictureCache& pictures() { return pictures_; }
  TextRenderer& text() { return text_; }

 private:
  void DrawTexture(SDL_Texture* texture, const DrawItem& item);
  SDL_Renderer* renderer_;
  std::filesystem::path assetsRoot_;
  PictureCache pictures_;
  TextRenderer text_;
  TexturePtr white_;  // one pixel, tinted for fills
};

// The font texts use: `requested` when given (it must open, else this throws naming it), else a
// Japanese font from fontconfig (empty, with a warning, when there is none).
std::filesystem::path ChooseFont(const std::filesystem::path& requested);

// Writes what the renderer's target holds now as a PNG (the folder is made if missing).
bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace Brennik::Platform
