#include "platform/sdl/FastPng.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/sdl/SdlHandles.h"

// A PNG encoder for game frames. Flat art repeats itself in two ways: a pixel like the one on its
// left (a fill) and a pixel like the one above it (most of every row). The rows are stored
// unfiltered and compressed as one deflate block with the fixed codes, whose matches copy from
// 4 bytes back or from one row back; every other pixel is stored as its four bytes. On the game's
// frames that is about five times quicker than zlib's fastest level, the files half as large again.
namespace Brennik::Platform {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::uint32_t Reversed(std::uint32_t code, int bits) {
  std::uint32_t out = 0;
  for (int i = 0; i < bits; ++i) out |= ((code >> i) & 1u) << (bits - 1 - i);
  return out;
}

// A code as deflate stores it: its bits in the order they are written, and how many.
struct Code {
  std::uint32_t bits = 0;
  int count = 0;
};

// The fixed literal/length code of a symbol (0..287).
Code FixedLiteral(int symbol) {
  if (symbol < 144) return {Reversed(0x30 + symbol, 8), 8};
  if (symbol < 256) return {Reversed(0x190 + symbol - 144, 9), 9};
  if (symbol < 280) return {Reversed(symbol - 256, 7), 7};
  return {Reversed(0xC0 + symbol - 280, 8), 8};
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

struct Tables {
  std::array<Code, 256> literal;
  std::array<Code, 259> length;  // by match length 3..258: the code with its extra bits
  Code endOfBlock;
  std::array<std::uint32_t, 8 * 256> crc;  // slice by 8

  Tables() {
    for (int i = 0; i < 256; ++i) literal[static_cast<std::size_t>(i)] = FixedLiteral(i);
    endOfBlock = FixedLiteral(256);
    for (int len = 3; len <= 258; ++len) {
      int s = 28;
      while (kLengthBase[static_cast<std::size_t>(s)] > len) --s;
      const Code c = FixedLiteral(257 + s);
      const int extra = kLengthExtra[static_cast<std::size_t>(s)];
      length[static_cast<std::size_t>(len)] = {
          c.bits | (static_cast<std::uint32_t>(len - kLengthBase[static_cast<std::size_t>(s)]) << c.count),
          c.count + extra};
    }
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      crc[n] = c;
    }
    for (std::size_t n = 0; n < 256; ++n)
      for (std::size_t t = 1; t < 8; ++t)
        crc[t * 256 + n] = (crc[(t - 1) * 256 + n] >> 8) ^ crc[crc[(t - 1) * 256 + n] & 0xff];
  }
};

const Tables& GetTables() {
  static const Tables tables;
  return tables;
}

// A distance's fixed code (five bits) with its extra bits.
Code DistanceCode(int distance) {
  int s = 29;
  while (kDistanceBase[static_cast<std::size_t>(s)] > distance) --s;
  return {Reversed(static_cast<std::uint32_t>(s), 5) |
              (static_cast<std::uint32_t>(distance - kDistanceBase[static_cast<std::size_t>(s)]) << 5),
          5 + kDistanceExtra[static_cast<std::size_t>(s)]};
}

std::uint32_t Crc32(std::uint32_t crc, const std::uint8_t* p, std::size_t n) {
  const auto& t = GetTables().crc;
  crc = ~crc;
  for (; n >= 8; n -= 8, p += 8) {
    const std::uint32_t a = crc ^ (static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
    crc = t[7 * 256 + (a & 0xff)] ^ t[6 * 256 + ((a >> 8) & 0xff)] ^ t[5 * 256 + ((a >> 16) & 0xff)] ^
          t[4 * 256 + (a >> 24)] ^ t[3 * 256 + p[4]] ^ t[2 * 256 + p[5]] ^ t[1 * 256 + p[6]] ^ t[p[7]];
  }
  for (; n > 0; --n, ++p) crc = t[(crc ^ *p) & 0xff] ^ (crc >> 8);
  return ~crc;
}

// Adler-32 as zlib defines it; sums are taken modulo 65521 often enough that none overflows.
class Adler32 {
 public:
  void Add(const std::uint8_t* p, std::size_t n) {
    while (n > 0) {
      // 5552 bytes are the most whose sums cannot overflow 32 bits between two reductions.
      std::size_t block = n < 5552 ? n : 5552;
      n -= block;
#ifdef __SSE2__
      // 16 bytes at a time: s2 gains 16 * s1 plus the bytes weighted 16 down to 1.
      if (block >= 16) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i weightsHigh = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
        const __m128i weightsLow = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
        __m128i sum1 = zero, weighted = zero, earlier = zero;
        const std::size_t chunks = block / 16;
        for (std::size_t i = 0; i < chunks; ++i, p += 16) {
          const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
          earlier = _mm_add_epi32(earlier, sum1);
          sum1 = _mm_add_epi32(sum1, _mm_sad_epu8(bytes, zero));
          weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weightsHigh));
          weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weightsLow));
        }
        alignas(16) std::uint32_t v1[4], ve[4], vw[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(v1), sum1);
        _mm_store_si128(reinterpret_cast<__m128i*>(ve), earlier);
        _mm_store_si128(reinterpret_cast<__m128i*>(vw), weighted);
        const std::uint64_t bytesSum = static_cast<std::uint64_t>(v1[0]) + v1[2];
        const std::uint64_t earlierSum = static_cast<std::uint64_t>(ve[0]) + ve[2];
        const std::uint64_t weightedSum = static_cast<std::uint64_t>(vw[0]) + vw[1] + vw[2] + vw[3];
        s2_ = static_cast<std::uint32_t>(
            (s2_ + static_cast<std::uint64_t>(s1_) * 16 * chunks + 16 * earlierSum + weightedSum) % kMod);
        s1_ = static_cast<std::uint32_t>((s1_ + bytesSum) % kMod);
        block -= chunks * 16;
      }
#endif
      for (; block > 0; --block, ++p) {
        s1_ += *p;
        s2_ += s1_;
      }
      s1_ %= kMod;
      s2_ %= kMod;
    }
  }
  std::uint32_t value() const { return s2_ << 16 | s1_; }

 private:
  static constexpr std::uint32_t kMod = 65521;
  std::uint32_t s1_ = 1, s2_ = 0;
};

// Writes codes least significant bit first, as deflate reads them, into memory reserved ahead.
class BitWriter {
 public:
  explicit BitWriter(std::uint8_t* out) : out_(out) {}
  void Put(std::uint32_t bits, int count) {
    buffer_ |= static_cast<std::uint64_t>(bits) << filled_;
    filled_ += count;
    if (filled_ >= 32) {
      const auto low = static_cast<std::uint32_t>(buffer_);
      out_[0] = static_cast<std::uint8_t>(low);
      out_[1] = static_cast<std::uint8_t>(low >> 8);
      out_[2] = static_cast<std::uint8_t>(low >> 16);
      out_[3] = static_cast<std::uint8_t>(low >> 24);
      out_ += 4;
      buffer_ >>= 32;
      filled_ -= 32;
    }
  }
  void Put(Code c) { Put(c.bits, c.count); }
  // Pads to a whole byte; returns the end of what was written.
  std::uint8_t* Finish() {
    while (filled_ > 0) {
      *out_++ = static_cast<std::uint8_t>(buffer_);
      buffer_ >>= 8;
      filled_ = filled_ > 8 ? filled_ - 8 : 0;
    }
    return out_;
  }

 private:
  std::uint8_t* out_;
  std::uint64_t buffer_ = 0;
  int filled_ = 0;
};

std::uint32_t PixelAt(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

void PutBigEndian(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 24);
  p[1] = static_cast<std::uint8_t>(v >> 16);
  p[2] = static_cast<std::uint8_t>(v >> 8);
  p[3] = static_cast<std::uint8_t>(v);
}

// The zlib stream of the unfiltered rows at `out`; returns its end.
std::uint8_t* Compress(const std::uint8_t* rgba, int width, int height, int pitch, std::uint8_t* out) {
  const Tables& t = GetTables();
  *out++ = 0x78;  // deflate, 32 KiB window
  *out++ = 0x01;  // fastest, no dictionary (0x7801 is a multiple of 31)
  BitWriter bits(out);
  bits.Put(0b011, 3);                  // the last block, fixed codes
  const int rowBytes = width * 4 + 1;  // with its filter byte
  // A copy from the row above reaches back one row of the stream; deflate reaches 32 KiB.
  const bool upMatches = rowBytes <= 32768;
  const Code left = DistanceCode(4);
  const Code up = upMatches ? DistanceCode(rowBytes) : Code{};
  auto match = [&](int bytes, Code distance) {
    while (bytes > 0) {
      int chunk = bytes > 258 ? 258 : bytes;
      if (bytes - chunk > 0 && bytes - chunk < 3) chunk = bytes - 3;  // no piece shorter than 3
      bits.Put(t.length[static_cast<std::size_t>(chunk)]);
      bits.Put(distance);
      bytes -= chunk;
    }
  };
  Adler32 adler;
  const std::uint8_t filter = 0;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
    const std::uint8_t* above = y > 0 && upMatches ? row - pitch : nullptr;
    adler.Add(&filter, 1);
    adler.Add(row, static_cast<std::size_t>(width) * 4);
    bits.Put(t.literal[0]);
    int x = 0;
    while (x < width) {
      int same = 0;  // pixels from x like the one above
      if (above)
        while (x + same < width && PixelAt(row + (x + same) * 4) == PixelAt(above + (x + same) * 4)) ++same;
      int run = 0;  // pixels from x like the one before x
      if (x > 0 && same < 16) {
        const std::uint32_t before = PixelAt(row + (x - 1) * 4);
        while (x + run < width && PixelAt(row + (x + run) * 4) == before) ++run;
      }
      if (same == 0 && run == 0) {
        const std::uint8_t* p = row + x * 4;
        const Code a = t.literal[p[0]], b = t.literal[p[1]], c = t.literal[p[2]], d = t.literal[p[3]];
        bits.Put(a.bits | b.bits << a.count, a.count + b.count);
        bits.Put(c.bits | d.bits << c.count, c.count + d.count);
        ++x;
      } else if (same >= run) {
        match(same * 4, up);
        x += same;
      } else {
        match(run * 4, left);
        x += run;
      }
    }
  }
  bits.Put(t.endOfBlock);
  out = bits.Finish();
  PutBigEndian(out, adler.value());
  return out + 4;
}

// A chunk's length, type and data are in place at `chunk`; appends its CRC and returns the end.
std::uint8_t* EndChunk(std::uint8_t* chunk, std::size_t dataBytes) {
  PutBigEndian(chunk, static_cast<std::uint32_t>(dataBytes));
  std::uint8_t* end = chunk + 8 + dataBytes;
  PutBigEndian(end, Crc32(0, chunk + 4, 4 + dataBytes));
  return end + 4;
}

}  // namespace

bool WritePngFast(const std::uint8_t* rgba, int width, int height, int pitch, const std::filesystem::path& file,
                  std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "an empty picture";
    return false;
  }
  // The most the stream can take: 36 bits a pixel, a filter byte a row, and the frame around it.
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Kept by the thread between frames: the same size every time, so no new pages to touch.
  thread_local std::vector<std::uint8_t> png;
  png.resize(std::max(png.size(), pixels * 9 / 2 + static_cast<std::size_t>(height) * 2 + 128));
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::memcpy(png.data(), kSignature, 8);
  std::uint8_t* ihdr = png.data() + 8;
  std::memcpy(ihdr + 4, "IHDR", 4);
  PutBigEndian(ihdr + 8, static_cast<std::uint32_t>(width));
  PutBigEndian(ihdr + 12, static_cast<std::uint32_t>(height));
  const std::uint8_t header[5] = {8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, no filter method, not interlaced
  std::memcpy(ihdr + 16, header, 5);
  std::uint8_t* idat = EndChunk(ihdr, 13);
  std::memcpy(idat + 4, "IDAT", 4);
  std::uint8_t* stream = idat + 8;
  const std::size_t streamBytes = static_cast<std::size_t>(Compress(rgba, width, height, pitch, stream) - stream);
  std::uint8_t* iend = EndChunk(idat, streamBytes);
  std::memcpy(iend + 4, "IEND", 4);
  const std::size_t total = static_cast<std::size_t>(EndChunk(iend, 0) - png.data());

  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.string().c_str(), "wb"));
  if (!out) {
    error = "cannot open the file for writing: " + std::error_code(errno, std::generic_category()).message();
    return false;
  }
  if (std::fwrite(png.data(), 1, total, out.get()) != total || std::fflush(out.get()) != 0) {
    error = "cannot write the file: " + std::error_code(errno, std::generic_category()).message();
    return false;
  }
  if (std::fclose(out.release()) != 0) {
    error = "cannot finish writing the file: " + std::error_code(errno, std::generic_category()).message();
    return false;
  }
  return true;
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
