#pragma once
#include <filesystem>
#include <optional>

namespace Brennik::Platform {

// The authored size in pixels of an SVG (width/height, else the viewBox) or a PNG (its header).
std::optional<std::pair<float, float>> ReadImageSize(const std::filesystem::path& file);
// The length in seconds of a WAV or an Ogg Vorbis file; nullopt when it cannot be told.
std::optional<double> ReadAudioLength(const std::filesystem::path& file);

}  // namespace Brennik::Platform
