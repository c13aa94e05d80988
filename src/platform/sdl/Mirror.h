#pragma once
#include <SDL2/SDL.h>

namespace Brennik::Platform {

// Drawing upside down about a screen of `height` pixels (0: as is). Some renderers keep textures
// that are drawn into the other way up from the screen (OpenGL's), so an edge that falls exactly
// between two pixel rows lands on the other row there; drawn mirrored into such a texture and
// copied back flipped, every pixel comes out as it would on the screen.
struct Mirror {
  float height = 0;

  void Copy(SDL_Renderer* r, SDL_Texture* t, SDL_FRect dst, double angle, SDL_FPoint center, SDL_RendererFlip flip,
            const SDL_Rect* src = nullptr) const {
    if (height > 0) {
      dst.y = height - dst.y - dst.h;
      center.y = dst.h - center.y;
      angle = -angle;
      flip = static_cast<SDL_RendererFlip>(flip ^ SDL_FLIP_VERTICAL);
    }
    SDL_RenderCopyExF(r, t, src, &dst, angle, &center, flip);
  }
  SDL_Rect Rect(SDL_Rect r) const {
    if (height > 0) r.y = static_cast<int>(height) - r.y - r.h;
    return r;
  }
};

}  // namespace Brennik::Platform
