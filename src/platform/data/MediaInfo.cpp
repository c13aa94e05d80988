#include "platform/data/MediaInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace Brennik::Platform {
namespace {

std::vector<unsigned char> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

uint32_t Be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint32_t Le32(const unsigned char* p) { return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]; }
uint16_t Le16(const unsigned char* p) { return uint16_t(p[1] << 8 | p[0]); }

// A length attribute: "540", "540px", "540.5"; other units are not used by our art.
std::optional<float> Length(const std::string& tag, const char* attr) {
  const std::regex re(std::string("\\s") + attr + "\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
  std::smatch m;
  if (!std::regex_search(tag, m, re)) return std::nullopt;
  return std::stof(m[1].str());
}

}  // namespace

std::optional<std::pair<float, float>> ReadImageSize(const std::filesystem::path& file) {
  const auto data = ReadAll(file);
  static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (data.size() >= 24 && std::memcmp(data.data(), png, 8) == 0)
    return std::pair{float(Be32(&data[16])), float(Be32(&data[20]))};
  const std::string text(data.begin(), data.end());
  const auto start = text.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  const auto end = text.find('>', start);
  if (end == std::string::npos) return std::nullopt;
  const std::string tag = text.substr(start, end - start);
  auto w = Length(tag, "width"), h = Length(tag, "height");
  if (w && h) return std::pair{*w, *h};
  std::smatch m;
  const std::regex vb(R"re(viewBox\s*=\s*["']\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+)\s*["'])re");
  if (std::regex_search(tag, m, vb)) return std::pair{std::stof(m[1].str()), std::stof(m[2].str())};
  return std::nullopt;
}

std::optional<double> ReadAudioLength(const std::filesystem::path& file) {
  const auto d = ReadAll(file);
  if (d.size() >= 12 && std::memcmp(d.data(), "RIFF", 4) == 0 && std::memcmp(&d[8], "WAVE", 4) == 0) {
    uint32_t byteRate = 0;
    for (size_t p = 12; p + 8 <= d.size();) {
      const uint32_t size = Le32(&d[p + 4]);
      if (std::memcmp(&d[p], "fmt ", 4) == 0 && p + 20 <= d.size()) byteRate = Le32(&d[p + 16]);
      if (std::memcmp(&d[p], "data", 4) == 0 && byteRate) return double(size) / byteRate;
      p += 8 + size + (size & 1);
    }
    return std::nullopt;
  }
  if (d.size() >= 64 && std::memcmp(d.data(), "OggS", 4) == 0) {
    // The identification header of the first page gives the rate; the last page's granule
    // position is the number of samples.
    // The first page's segment table ends at 27 + its length; the identification packet follows.
    const size_t ident = 27 + d[26];
    if (ident + 16 > d.size() || std::memcmp(&d[ident + 1], "vorbis", 6) != 0) return std::nullopt;
    const uint32_t rate = Le32(&d[ident + 12]);
    if (!rate) return std::nullopt;
    for (size_t p = d.size() - 4; p-- > 0;) {
      if (std::memcmp(&d[p], "OggS", 4) == 0 && p + 14 <= d.size()) {
        uint64_t granule = 0;
        for (int i = 7; i >= 0; --i) granule = granule << 8 | d[p + 6 + size_t(i)];
        return double(granule) / rate;
      }
    }
  }
  (void)Le16;
  return std::nullopt;
}

}  // namespace Brennik::Platform
