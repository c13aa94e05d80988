#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace Brennik::Platform {

// A 32-bit raster held in a compact form while it is not drawn: runs of one pixel value (the
// transparent margins and flat colours that make up most of a rasterised SVG) stored once, and
// runs the same as the row above (its straight edges) not stored at all. Packing
// and unpacking are a single pass each, about as fast as copying the pixels, so a picture kept this
// way becomes a texture again within a frame.
class PackedPixels {
 public:
  PackedPixels() = default;
  // The pixels of `surface`; other depths are converted to 32 bits first. Empty when it cannot be.
  static PackedPixels Pack(const SDL_Surface& surface);

  bool empty() const { return width_ == 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  Uint32 format() const { return format_; }
  // Whether every pixel is fully opaque (a format without alpha counts as opaque): such a raster
  // drawn untinted over anything is a plain copy.
  bool opaque() const { return opaque_; }
  // Bytes held (what a cache counts).
  std::size_t bytes() const { return words_.size() * sizeof(std::uint32_t); }
  // Bytes of the pixels unpacked.
  std::size_t pixelBytes() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4; }

  // Writes the pixels into `out` (width × height, rows without padding); false if it is too small.
  bool UnpackTo(std::uint32_t* out, std::size_t pixels) const;
  // A surface of its own with the pixels.
  SurfacePtr Unpack() const;

  // Unpacks a few rows at a time, top to bottom, so the pixels can go where they are needed
  // through a small buffer.
  class Rows {
   public:
    explicit Rows(const PackedPixels& p) : p_(p), at_(p.words_.data()) {}
    // The next `rows` rows (fewer at the bottom) into `out`, `rows` × width pixels; the number
    // written, 0 at the end or when the words are damaged.
    int Next(std::uint32_t* out, int rows);

   private:
    const PackedPixels& p_;
    const std::uint32_t* at_;
    int row_ = 0;
    std::vector<std::uint32_t> above_;  // the last row given
  };

 private:
  int width_ = 0, height_ = 0;
  Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;
  bool opaque_ = false;
  // Words of control, then pixels: a control word with the top bit set is a run (its count, then
  // the one pixel); with the next bit set, a count of pixels as those above; else a count of
  // pixels copied as they are.
  std::vector<std::uint32_t> words_;
};

}  // namespace Brennik::Platform
