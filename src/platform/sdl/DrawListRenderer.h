#pragma once
#include <SDL2/SDL.h>

#include <filesystem>
#include <optional>

#include "platform/render/DrawList.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SlicedPictures.h"
#include "platform/sdl/StillLayerCache.h"
#include "platform/sdl/TextRenderer.h"

namespace Brennik::Platform {

// Draws a DrawList onto an SDL renderer: the letterbox colour, the camera's background, then the
// items back to front (world items clipped to the viewport), each tinted, faded and turned about
// its pivot. The window and the headless backend share it. While only the top of a frame moves,
// the still bottom comes from a StillLayerCache.
class DrawListRenderer {
 public:
  // fontFile: a font for texts; empty finds a Japanese one through fontconfig. screenFormat: the
  // pixel format of what the renderer draws on (the still-layer cache is made in it).
  DrawListRenderer(SDL_Renderer* renderer, std::filesystem::path assetsRoot, std::filesystem::path fontFile,
                   Uint32 screenFormat = SDL_PIXELFORMAT_ARGB8888);

  void Draw(const DrawList& list);
  // Draws only `area` of the frame (screen pixels), as Draw would draw those pixels, over what the
  // target holds; the still-layer cache is left out. For a back buffer that keeps the last frame.
  void DrawArea(const DrawList& list, const SDL_Rect& area);
  void SetAssetsRoot(std::filesystem::path root) { assetsRoot_ = std::move(root); }
  PictureCache& pictures() { return pictures_; }
  TextRenderer& text() { return text_; }
  // The render targets were lost or the screen changed: the cached still layers are redrawn.
  void InvalidateStillLayers() { still_.Invalidate(); }
  // On by default; off draws every item of every frame.
  void UseStillLayerCache(bool on) { still_.SetEnabled(on); }
  // On by default: fills drawn as rectangles, opaque pictures copied instead of blended and
  // pictures drawn pixel for pixel not filtered, where that gives the same pixels. Off draws every
  // fill with the tinted white pixel and blends and filters every picture (for tests that compare
  // the two).
  void UseDrawShortcuts(bool on) { shortcuts_ = on; }
  // Pays the still-layer cache's first-use costs now, in a frame that is long anyway, instead of
  // in the first frame that builds it (in the middle of a move): finds out its orientation, makes
  // its texture at the screen's size and draws each kind of texture once into it and onto the
  // screen, a pixel each, so that a software GL driver makes its code for them now. Draws on
  // the screen's back buffer: call it after presenting, before the next frame is drawn.
  void PrepareStillLayers();

  // What the last Draw did (for tests and measurements).
  struct FrameStats {
    std::size_t itemsDrawn = 0;   // items drawn, into the cache or onto the screen
    std::size_t itemsCached = 0;  // items shown by copying the cache, not drawn
    bool cacheBuilt = false;
    bool cacheMade = false;  // the cache's texture was made (or made again, at a new size)
    bool probed = false;     // the cache's orientation was found out
  };
  const FrameStats& lastFrame() const { return stats_; }

 private:
  // The shared start of Draw and DrawArea: the pictures and texts of the frame are kept.
  void BeginFrame(const DrawList& list);
  void DrawBackdrop(const DrawList& list);
  // Sets the clip to `rect` (none: the whole target), inside the area of DrawArea.
  void Clip(const SDL_Rect* rect);
  void DrawItems(const DrawList& list, std::size_t begin, std::size_t end);
  // `opaque`: every pixel of the texture is fully opaque.
  void DrawTexture(SDL_Texture* texture, const DrawItem& item, bool opaque = false);
  void SetFilter(SDL_Texture* texture, SDL_ScaleMode mode);
  // The texture at the item's place, with the blend mode and filter it has.
  void Copy(SDL_Texture* texture, const DrawItem& item);
  // A sliced picture's parts over the item's place: the edges at their size, the strips between
  // them stretched.
  void DrawSliced(const SlicedPictures::Parts& parts, const DrawItem& item);
  // A fill drawn as a rectangle where that gives the same pixels as the tinted white pixel
  // (`clip`: what the fill may cover); false where it was not drawn.
  bool FillAsRect(const DrawItem& item, const SDL_Rect& clip);
  // Into the cache: mirrored or not, as the probe found.
  bool BuildStillLayers(const DrawList& list, std::size_t count);
  bool DrawIntoCache(const DrawList& list, std::size_t count);
  // Finds out which way drawing into the cache matches drawing on the screen.
  void ProbeStillLayers();
  void SetMirror(Mirror mirror) {
    mirror_ = mirror;
    text_.SetMirror(mirror);
  }
  SDL_Renderer* renderer_;
  Mirror mirror_;
  std::filesystem::path assetsRoot_;
  PictureCache pictures_;
  SlicedPictures sliced_;
  TextRenderer text_;
  TexturePtr white_;       // one pixel, tinted for fills
  bool software_ = false;  // SDL's software renderer
  bool shortcuts_ = true;
  StillLayerCache still_;
  FrameStats stats_;
  std::optional<SDL_Rect> area_;  // while DrawArea draws
};

// The font texts use: `requested` when given (it must open, else this throws naming it), else a
// Japanese font from fontconfig (empty, with a warning, when there is none).
std::filesystem::path ChooseFont(const std::filesystem::path& requested);

// Writes what the renderer's target holds now as a PNG (the folder is made if missing).
bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace Brennik::Platform
