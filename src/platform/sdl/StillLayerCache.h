#pragma once
#include <SDL2/SDL.h>

#include <cstddef>

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlHandles.h"

namespace Brennik::Platform {

// The bottom of a frame that stays while something above it moves (a room and a panel under a
// looping demo, the loading cover under its cow), kept as a picture in a render-target texture:
// a frame then copies it once and draws only the items above it. The cache holds a prefix of the
// draw list and is used only while the new list starts with exactly those items on the same
// backdrop; any change among them, or a new screen size, drops it.
//
// A prefix is cached once it has stayed the same over the last three drawn frames while the
// item just above it kept changing (an animation rather than a one-off change), and only when
// the items under it cover enough of the screen that one copy is cheaper than drawing them.
class StillLayerCache {
 public:
  // format: the pixel format of the screen, so that blending into the cache rounds as it does
  // on the screen.
  StillLayerCache(SDL_Renderer* renderer, Uint32 format);

  struct Plan {
    std::size_t reuse = 0;  // items the cache already shows (0: none)
    std::size_t build = 0;  // items to draw into the cache before this frame (0: none)
  };
  // What to do for this frame; remembers `list` for the next one.
  Plan Prepare(const DrawList& list);
  // Makes the texture the target for drawing the first `count` items of `list` into; false when
  // there can be no cache (the renderer has no render targets), and the frame is drawn directly.
  bool BeginBuild(const DrawList& list, std::size_t count);
  // Makes the texture at the screen's size now, so that the first build does not have to; false
  // when there can be no cache.
  bool Reserve();
  // The screen is the target again; the cache shows what was drawn since BeginBuild.
  void EndBuild();
  // Copies the cached picture onto the screen.
  void Copy();
  // Whether drawing into the cache must be mirrored to match the screen pixel for pixel, once a
  // probe has found out (see DrawListRenderer); a renderer that matches neither way gets no cache.
  bool probed() const { return probed_; }
  bool mirrored() const { return mirrored_; }
  void SetOrientation(bool mirrored) {
    probed_ = true;
    mirrored_ = mirrored;
  }
  void Disable() {
    probed_ = true;
    broken_ = true;
    Invalidate();
  }
  void Invalidate();
  std::size_t cachedItems() const { return head_.items.size(); }
  void SetEnabled(bool on);
  bool usable() const { return enabled_ && !broken_; }
  // Textures made so far (for tests and measurements: a build that makes one pays for it).
  std::size_t texturesMade() const { return texturesMade_; }

 private:
  bool Shows(const DrawList& list) const;
  bool Worth(const DrawList& list, std::size_t count) const;

  SDL_Renderer* renderer_;
  Uint32 format_;
  bool enabled_ = true;
  bool broken_ = false;  // the renderer cannot draw into textures, or not as on the screen
  bool probed_ = false;
  bool mirrored_ = false;
  TexturePtr texture_;
  int width_ = 0, height_ = 0;
  std::size_t texturesMade_ = 0;
  bool valid_ = false;
  DrawList head_;  // the backdrop and the items the texture shows
  DrawList pending_;
  DrawList previous_;
  bool hasPrevious_ = false;
  std::size_t lastPrefix_ = 0;  // items the last two drawn frames had in common
};

}  // namespace Brennik::Platform
