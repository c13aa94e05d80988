#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlHandles.h"

namespace Brennik::Platform {

// Pictures drawn sliced (DrawSlice): a texture of the four corners at the scale they are drawn,
// with a strip of each edge and of the middle between them, kStrip pixels across, that the draw
// stretches over the rest. Each part is rasterised from the SVG with its viewBox moved onto it,
// never the whole picture at the drawn size, so a panel of any size costs the pixels of its
// edges only. A few are kept, by picture, edges and scale.
class SlicedPictures {
 public:
  explicit SlicedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

  struct Parts {
    SDL_Texture* texture = nullptr;
    float scale = 0;                               // texture pixels to a unit of the picture
    int left = 0, top = 0, right = 0, bottom = 0;  // the edges' pixels in the texture
    SDL_Color middle{0, 0, 0, 0};                  // the middle's one pixel, stretched over it
  };
  static constexpr int kStrip = 3;
  // The parts for a draw; no texture when the picture cannot be drawn sliced (it is not an SVG,
  // or cannot be read: logged once, naming the asset).
  Parts Get(const std::filesystem::path& file, const std::string& assetPath, const DrawSlice& slice);
  void BeginFrame() { ++frame_; }

 private:
  // Picture, edges (left, top, right, bottom) and scale.
  using Key = std::tuple<std::string, float, float, float, float, float>;
  struct Kept {
    Parts parts;
    TexturePtr texture;
    std::uint64_t drawnIn = 0;
  };
  bool Make(const std::filesystem::path& file, const DrawSlice& slice, float scale, Kept& out, std::string& error);
  void Trim();

  SDL_Renderer* renderer_;
  std::map<Key, Kept> kept_;
  std::set<std::string> failed_;
  std::uint64_t frame_ = 1;
};

}  // namespace Brennik::Platform
