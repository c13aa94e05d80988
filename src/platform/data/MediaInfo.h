#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Brennik::Platform {

// A picture or sound file whose size or length cannot be read; the message says what is wrong
// (the caller adds which file).
class MediaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ImageSize {
  float width = 0;
  float height = 0;
};

// No side of a picture is larger than this: the sizes end up in pixel counts and raster sizes.
inline constexpr float kMaxImageSide = 100000;

// The authored size in pixels of an SVG (width and height, else the viewBox) or a PNG (its
// header). Any bytes are safe to give: the reader is linear in their length and throws MediaError.
ImageSize ParseImageSize(std::string_view bytes);
// The length in seconds of a WAV or an Ogg Vorbis file, as ParseImageSize.
double ParseAudioLength(std::string_view bytes);

// The same for a file; a file that cannot be read is a MediaError too.
ImageSize ReadImageSize(const std::filesystem::path& file);
double ReadAudioLength(const std::filesystem::path& file);
// A media file's bytes; one that cannot be opened or read is a MediaError saying why.
std::string ReadMediaFile(const std::filesystem::path& file);

}  // namespace Brennik::Platform
