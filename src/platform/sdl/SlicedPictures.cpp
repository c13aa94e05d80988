/*
 * Builds and keeps small textures from which a panel can be drawn at many sizes. Get first looks
 * for a kept texture with the same picture and edges at a close enough scale; failing that, Make
 * cuts the SVG into a grid of three by three parts, rasterises each through CropSvg and joins them
 * into one texture. The frame counter stamps each entry when it is used, and Trim drops the
 * entries unused for longest. A picture that fails is remembered by path and gets empty Parts from
 * then on.
 */
#include "platform/sdl/SlicedPictures.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/data/ImageSizeCache.h"
#include "platform/data/MediaInfo.h"
#include "platform/sdl/SvgCrop.h"
#include "platform/sdl/SvgSizes.h"

namespace Brennik::Platform {
namespace {

constexpr std::size_t kKeep = 24;  // a pop-in makes a few scales of one panel; panels are few

// One run of the parts across: where it starts in the picture, how long it is there, and its
// pixels in the texture.
struct Run {
  float at, length;
  int pixels;
};

// Edge, middle strip, edge: the edges as wide as they are drawn at `scale`, the strip from the
// middle of the picture.
std::array<Run, 3> Runs(float size, float low, float high, float scale) {
  // Edges are rounded up to whole pixels and the length is then worked back from the pixels, so
  // each part keeps exactly the asked scale. At scale 1.5 an edge of 12.3 units needs 18.45
  // pixels, gets 19, and so covers 12.67 units of the picture. The small subtraction keeps float
  // noise just above a whole number from adding a pixel.
  const int lowPx = static_cast<int>(std::ceil(low * scale - 1e-3f));
  const int highPx = static_cast<int>(std::ceil(high * scale - 1e-3f));
  // At scale 1.5 the 3 pixels of the strip span 2 units, so in a picture 100 units wide it runs
  // from 49 to 51.
  const float strip = SlicedPictures::kStrip / scale;
  return {Run{0, lowPx / scale, lowPx}, Run{size / 2 - strip / 2, strip, SlicedPictures::kStrip},
          Run{size - highPx / scale, highPx / scale, highPx}};
}

}  // namespace

bool SlicedPictures::Make(const std::filesystem::path& file, const DrawSlice& slice, float scale, Kept& out,
                          std::string& error) {
  ImageSize size;
  std::string svg;
  try {
    size = CachedImageSize(file);
    svg = ReadMediaFile(file);
  } catch (const MediaError& e) {
    error = e.what();
    return false;
  }
  // Edges no wider than the picture, none below nothing.
  const float left = std::clamp(slice.left, 0.0f, size.width);
  // The left edge is served first and the right gets what remains: with a width of 100, edges of
  // 70 and 50 become 70 and 30.
  const float right = std::clamp(slice.right, 0.0f, size.width - left);
  const float top = std::clamp(slice.top, 0.0f, size.height);
  const float bottom = std::clamp(slice.bottom, 0.0f, size.height - top);
  const auto cols = Runs(size.width, left, right, scale);
  const auto rows = Runs(size.height, top, bottom, scale);
  const int width = cols[0].pixels + cols[1].pixels + cols[2].pixels;
  const int height = rows[0].pixels + rows[1].pixels + rows[2].pixels;
  // Checked before the surface is made, so oversized edges cost no memory.
  if (width > SvgSizes::kMaxSide || height > SvgSizes::kMaxSide) {
    error = "its edges are too large to draw";
    return false;
  }
  SurfacePtr all(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!all) {
    error = SDL_GetError();
    return false;
  }
  SDL_FillRect(all.get(), nullptr, 0);
  int y = 0;
  for (const Run& row : rows) {
    int x = 0;
    for (const Run& col : cols) {
      // An edge of zero has no pixels and nothing to rasterise; its run still takes its place in
      // the sums, adding nothing.
      if (col.pixels > 0 && row.pixels > 0) {
        const auto part =
            CropSvg(svg, {size.width, size.height}, {col.at, row.at, col.length, row.length}, {col.pixels, row.pixels});
        if (!part) {
          error = "it has no <svg> root element";
          return false;
        }
        // The stream reads the text of part in place, so part has to outlive the rasterising
        // below.
        SDL_RWops* rw = SDL_RWFromConstMem(part->data(), static_cast<int>(part->size()));
        SurfacePtr pixels(rw ? IMG_LoadSizedSVG_RW(rw, col.pixels, row.pixels) : nullptr);
        if (rw) SDL_RWclose(rw);
        if (!pixels) {
          error = IMG_GetError();
          return false;
        }
        // Without this the part would be blended onto the transparent surface, and its
        // half-transparent pixels would lose their exact colour and alpha.
        SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
        // The raster may come out at another size than asked; cutting it to the cell keeps it off
        // its neighbours.
        SDL_Rect from{0, 0, std::min(pixels->w, col.pixels), std::min(pixels->h, row.pixels)};
        SDL_Rect to{x, y, from.w, from.h};
        SDL_BlitSurface(pixels.get(), &from, all.get(), &to);
      }
      x += col.pixels;
    }
    y += row.pixels;
  }
  out.texture.reset(SDL_CreateTextureFromSurface(renderer_, all.get()));
  if (!out.texture) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(out.texture.get(), SDL_ScaleModeLinear);
  // Parts holds a bare pointer to the texture that the Kept beside it owns, so it is good only
  // while that entry stays in kept_.
  out.parts = {out.texture.get(), scale, cols[0].pixels, rows[0].pixels, cols[2].pixels, rows[2].pixels, {}};
  std::uint32_t middle = 0;
  // Reads the centre pixel of the middle cell: with a left edge of 19 pixels and a top edge of 10,
  // that is column 20, row 11. The pitch is in bytes, as is the 4 for each pixel.
  SDL_memcpy(&middle,
             static_cast<const std::uint8_t*>(all->pixels) + (rows[0].pixels + kStrip / 2) * all->pitch +
                 (cols[0].pixels + kStrip / 2) * 4,
             4);
  SDL_GetRGBA(middle, all->format, &out.parts.middle.r, &out.parts.middle.g, &out.parts.middle.b, &out.parts.middle.a);
  return true;
}

SlicedPictures::Parts SlicedPictures::Get(const std::filesystem::path& file, const std::string& assetPath,
                                          const DrawSlice& slice) {
  const std::string path = file.string();
  // failed_ goes by path alone, so a failure with one set of edges or one scale rules the picture
  // out for all of them.
  if (!slice.on() || failed_.count(path)) return {};
  if (!SvgSizes::IsSvg(file)) {
    failed_.insert(path);
    Debug::LogError("cannot draw picture " + assetPath + " sliced (" + path +
                    "): only SVG pictures are; it is drawn stretched");
    return {};
  }
  // A kept scale a little larger serves (its edges drawn a touch smaller), as for whole pictures.
  const Key low{path, slice.left, slice.top, slice.right, slice.bottom, slice.unit};
  const Key high{path, slice.left, slice.top, slice.right, slice.bottom, slice.unit * SvgSizes::kHeadroom};
  bool others = false;
  // Keys sort by path, then edges, then scale, so the walk starts at these edges or just after and
  // stops at the next path. Entries with other edges are passed over; for the rest, comparing
  // whole keys with low and high comes down to comparing scales.
  for (auto it = kept_.lower_bound(Key{path, slice.left, slice.top, slice.right, slice.bottom, 0});
       it != kept_.end() && std::get<0>(it->first) == path; ++it) {
    if (std::tie(std::get<1>(it->first), std::get<2>(it->first), std::get<3>(it->first), std::get<4>(it->first)) !=
        std::tie(slice.left, slice.top, slice.right, slice.bottom))
      continue;
    // Remembers that these edges exist at some scale, even one out of range, which is what earns
    // the new texture its headroom: a unit of 2 is then made at 2.2.
    others = true;
    if (it->first >= low && it->first <= high) {
      it->second.drawnIn = frame_;
      return it->second.parts;
    }
  }
  // One that grows takes a little headroom, so the next frames of the growth reuse it.
  const float scale = others ? slice.unit * SvgSizes::kGrowth : slice.unit;
  Kept made;
  std::string error;
  if (!Make(file, slice, scale, made, error)) {
    failed_.insert(path);
    Debug::LogError("cannot draw picture " + assetPath + " sliced (" + path + "): " + error +
                    "; it is drawn stretched");
    return {};
  }
  made.drawnIn = frame_;
  // The entry is already stamped with this frame, so Trim cannot drop it, and a map keeps
  // references valid when other entries go: kept can still be read afterwards.
  Kept& kept = kept_[Key{path, slice.left, slice.top, slice.right, slice.bottom, scale}] = std::move(made);
  Trim();
  return kept.parts;
}

void SlicedPictures::Trim() {
  while (kept_.size() > kKeep) {
    // Textures used in the current frame are never chosen, since their Parts may still be waiting
    // to be drawn. The map may therefore hold more than kKeep entries until a later call to Trim.
    auto oldest = kept_.end();
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
      if (it->second.drawnIn != frame_ && (oldest == kept_.end() || it->second.drawnIn < oldest->second.drawnIn))
        oldest = it;
    if (oldest == kept_.end()) return;  // all drawn this frame
    kept_.erase(oldest);
  }
}

}  // namespace Brennik::Platform
