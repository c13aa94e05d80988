#include "platform/sdl/PackedPixels.h"

#include <algorithm>
#include <cstring>

namespace Brennik::Platform {
namespace {
constexpr std::uint32_t kRun = 0x80000000u;
// Shorter repeats are cheaper as literals: a run costs two words.
constexpr std::size_t kMinRun = 3;
}  // namespace

PackedPixels PackedPixels::Pack(const SDL_Surface& surface) {
  PackedPixels p;
  if (surface.w <= 0 || surface.h <= 0) return p;
  SurfacePtr converted;
  const SDL_Surface* s = &surface;
  if (surface.format->BytesPerPixel != 4 || SDL_ISPIXELFORMAT_INDEXED(surface.format->format)) {
    converted.reset(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return p;
    s = converted.get();
  }
  const bool locked = SDL_MUSTLOCK(s);
  if (locked && SDL_LockSurface(const_cast<SDL_Surface*>(s)) != 0) return p;
  p.width_ = s->w;
  p.height_ = s->h;
  p.format_ = s->format->format;
  auto& out = p.words_;
  out.reserve(static_cast<std::size_t>(s->w) * s->h / 8 + 16);
  const auto* base = static_cast<const unsigned char*>(s->pixels);
  const std::size_t width = static_cast<std::size_t>(s->w);
  std::size_t literalAt = 0, literals = 0;  // the open literal block: its control word and length
  auto closeLiterals = [&] {
    if (literals) out[literalAt] = static_cast<std::uint32_t>(literals);
    literals = 0;
  };
  const std::uint32_t alpha = s->format->Amask;
  std::uint32_t allAlpha = alpha;  // the alpha bits every pixel has set
  // Runs do not cross rows: a row's end is where the surface may have padding.
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::size_t>(y) * s->pitch);
    for (std::size_t x = 0; x < width;) {
      const std::uint32_t v = row[x];
      std::size_t n = 1;
      while (x + n < width && row[x + n] == v) ++n;
      allAlpha &= v;  // the n pixels are all v
      if (n >= kMinRun) {
        closeLiterals();
        out.push_back(kRun | static_cast<std::uint32_t>(n));
        out.push_back(v);
      } else {
        if (!literals) {
          literalAt = out.size();
          out.push_back(0);
        }
        out.insert(out.end(), row + x, row + x + n);
        literals += n;
      }
      x += n;
    }
    closeLiterals();
  }
  if (locked) SDL_UnlockSurface(const_cast<SDL_Surface*>(s));
  p.opaque_ = (allAlpha & alpha) == alpha;
  out.shrink_to_fit();
  return p;
}

namespace {
// Decodes `total` pixels from the words in [w, end) into out; the words read, or null if they do
// not make exactly that many pixels.
const std::uint32_t* Decode(const std::uint32_t* w, const std::uint32_t* end, std::uint32_t* out, std::size_t total) {
  std::size_t at = 0;
  while (at < total) {
    if (w == end) return nullptr;
    const std::uint32_t control = *w++;
    const std::size_t n = control & ~kRun;
    if (n == 0 || n > total - at) return nullptr;  // never past the pixels, whatever the words say
    if (control & kRun) {
      if (w == end) return nullptr;
      std::fill_n(out + at, n, *w++);
    } else {
      if (static_cast<std::size_t>(end - w) < n) return nullptr;
      std::memcpy(out + at, w, n * sizeof(std::uint32_t));
      w += n;
    }
    at += n;
  }
  return w;
}
}  // namespace

bool PackedPixels::UnpackTo(std::uint32_t* out, std::size_t pixels) const {
  const std::size_t total = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  if (empty() || pixels < total) return false;
  return Decode(words_.data(), words_.data() + words_.size(), out, total) == words_.data() + words_.size();
}

SurfacePtr PackedPixels::Unpack() const {
  if (empty()) return nullptr;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, format_));
  if (!s || s->pitch != width_ * 4) return nullptr;
  if (!UnpackTo(static_cast<std::uint32_t*>(s->pixels), static_cast<std::size_t>(width_) * height_)) return nullptr;
  return s;
}

int PackedPixels::Rows::Next(std::uint32_t* out, int rows) {
  const int n = std::min(rows, p_.height_ - row_);
  if (n <= 0) return 0;
  // Blocks never cross a row's end, so a row's pixels start at a control word.
  const std::uint32_t* end = p_.words_.data() + p_.words_.size();
  const std::uint32_t* next = Decode(at_, end, out, static_cast<std::size_t>(n) * static_cast<std::size_t>(p_.width_));
  if (!next) {
    row_ = p_.height_;
    return 0;
  }
  at_ = next;
  row_ += n;
  return n;
}

}  // namespace Brennik::Platform
