#include "platform/data/MediaInfo.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace Brennik::Platform {
namespace {

// Every reader below walks the bytes forward (or once backward) with bounds checked against
// the length, and recurses nowhere, so no input can make it loop, overflow or read past the end.

uint32_t Be32(std::string_view d, std::size_t p) {
  const auto* u = reinterpret_cast<const unsigned char*>(d.data() + p);
  return uint32_t(u[0]) << 24 | uint32_t(u[1]) << 16 | uint32_t(u[2]) << 8 | u[3];
}
uint32_t Le32(std::string_view d, std::size_t p) {
  const auto* u = reinterpret_cast<const unsigned char*>(d.data() + p);
  return uint32_t(u[3]) << 24 | uint32_t(u[2]) << 16 | uint32_t(u[1]) << 8 | u[0];
}
uint64_t Le64(std::string_view d, std::size_t p) { return uint64_t(Le32(d, p + 4)) << 32 | Le32(d, p); }

// A piece of the file for a message: printable, and short even when the value is 100 kB long.
std::string Quote(std::string_view s) {
  constexpr std::size_t kShown = 24;
  std::string out = "\"";
  for (char c : s.substr(0, kShown)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  out += s.size() > kShown ? "...\" (" + std::to_string(s.size()) + " characters)" : "\"";
  return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

#ifdef __EMSCRIPTEN__
// The browser build's libc++ has no from_chars for floating point: strtof over the characters a
// decimal number may have, with the same result.
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  const char* stop = first;
  while (stop != last && *stop && std::strchr("0123456789+-.eE", *stop)) ++stop;
  const std::string copy(first, stop);
  char* end = nullptr;
  errno = 0;
  const float v = std::strtof(copy.c_str(), &end);
  if (end == copy.c_str()) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {first + (end - copy.c_str()), std::errc::result_out_of_range};
  value = v;
  return {first + (end - copy.c_str()), std::errc()};
}
#else
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
#endif

// The whole of `text` as a finite number, else nullopt with `why` set.
std::optional<float> Number(std::string_view text, std::string& why) {
  std::string_view s = text;
  if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
  float v = 0;
  const auto [end, ec] = FromChars(s.data(), s.data() + s.size(), v);
  if (ec == std::errc::result_out_of_range) {
    why = "is out of range";
  } else if (ec != std::errc() || end == s.data()) {
    why = "is not a number";
  } else if (end != s.data() + s.size()) {
    why = "is not a length in pixels";
  } else if (!std::isfinite(v)) {
    why = "is not a finite number";
  } else {
    return v;
  }
  return std::nullopt;
}

void CheckSide(const std::string& what, std::string_view text, float v) {
  if (!(v > 0)) throw MediaError(what + " " + Quote(text) + " is not more than 0");
  if (v > kMaxImageSide)
    throw MediaError(what + " " + Quote(text) + " is larger than " + std::to_string(int(kMaxImageSide)) + " pixels");
}

// A width or height attribute: "540", "540px", "540.5". A percentage gives the picture no size
// of its own (the viewBox then does); other units are not used by our art.
std::optional<float> Length(const char* attr, std::string_view value) {
  std::string_view s = Trim(value);
  if (!s.empty() && s.back() == '%') return std::nullopt;
  if (s.size() >= 2 && s.substr(s.size() - 2) == "px") s = Trim(s.substr(0, s.size() - 2));
  std::string why;
  const auto v = Number(s, why);
  if (!v) throw MediaError(std::string(attr) + " " + Quote(value) + " " + why);
  CheckSide(attr, value, *v);
  return v;
}

// viewBox="min-x min-y width height", separated by spaces and/or commas.
ImageSize ViewBox(std::string_view value) {
  float n[4];
  std::size_t count = 0, p = 0;
  while (true) {
    while (p < value.size() && (IsSpace(value[p]) || value[p] == ',')) ++p;
    if (p == value.size()) break;
    std::size_t q = p;
    while (q < value.size() && !IsSpace(value[q]) && value[q] != ',') ++q;
    if (count == 4) throw MediaError("viewBox " + Quote(value) + " has more than four numbers");
    std::string why;
    const auto v = Number(value.substr(p, q - p), why);
    if (!v) throw MediaError("viewBox " + Quote(value) + ": " + Quote(value.substr(p, q - p)) + " " + why);
    n[count++] = *v;
    p = q;
  }
  if (count != 4) throw MediaError("viewBox " + Quote(value) + " does not have four numbers");
  CheckSide("viewBox width", value, n[2]);
  CheckSide("viewBox height", value, n[3]);
  return {n[2], n[3]};
}

// The attributes of the root <svg> tag that starts at `p` (just past "<svg").
ImageSize SvgTag(std::string_view d, std::size_t p) {
  std::optional<std::string_view> width, height, viewBox;
  while (true) {
    while (p < d.size() && IsSpace(d[p])) ++p;
    if (p == d.size()) throw MediaError("the <svg> tag is not closed");
    if (d[p] == '>' || d.substr(p, 2) == "/>") break;
    const std::size_t nameStart = p;
    while (p < d.size() && !IsSpace(d[p]) && d[p] != '=' && d[p] != '>' && d[p] != '/') ++p;
    const std::string_view name = d.substr(nameStart, p - nameStart);
    if (name.empty()) throw MediaError("the <svg> tag has " + Quote(d.substr(p, 1)) + " where an attribute belongs");
    while (p < d.size() && IsSpace(d[p])) ++p;
    if (p == d.size() || d[p] != '=') throw MediaError("attribute " + Quote(name) + " of <svg> has no value");
    ++p;
    while (p < d.size() && IsSpace(d[p])) ++p;
    if (p == d.size() || (d[p] != '"' && d[p] != '\''))
      throw MediaError("attribute " + Quote(name) + " of <svg> has no quoted value");
    const std::size_t close = d.find(d[p], p + 1);
    if (close == std::string_view::npos) throw MediaError("attribute " + Quote(name) + " of <svg> is not closed");
    const std::string_view value = d.substr(p + 1, close - p - 1);
    p = close + 1;
    auto* slot = name == "width" ? &width : name == "height" ? &height : name == "viewBox" ? &viewBox : nullptr;
    if (!slot) continue;
    if (*slot) throw MediaError("attribute " + std::string(name) + " of <svg> is given twice");
    *slot = value;
  }
  const auto w = width ? Length("width", *width) : std::nullopt;
  const auto h = height ? Length("height", *height) : std::nullopt;
  if (w && h) return {*w, *h};
  if (viewBox) return ViewBox(*viewBox);
  throw MediaError("the <svg> tag has neither a width and a height nor a viewBox");
}

ImageSize Svg(std::string_view d) {
  // Skip the XML declaration, comments and a doctype; the first element must be <svg>.
  std::size_t p = 0;
  while (true) {
    p = d.find('<', p);
    if (p == std::string_view::npos) throw MediaError("neither an SVG nor a PNG");
    std::string_view closer;
    if (d.substr(p, 4) == "<!--") {
      closer = "-->";
    } else if (d.substr(p, 2) == "<?") {
      closer = "?>";
    } else if (d.substr(p, 2) == "<!") {
      closer = ">";
    } else {
      std::size_t q = p + 1;
      while (q < d.size() && !IsSpace(d[q]) && d[q] != '>' && d[q] != '/') ++q;
      const std::string_view name = d.substr(p + 1, q - p - 1);
      if (name != "svg") throw MediaError("the first element is " + Quote(name) + ", not svg");
      return SvgTag(d, q);
    }
    const std::size_t end = d.find(closer, p + 2);
    if (end == std::string_view::npos) throw MediaError("a comment or declaration before <svg> is not closed");
    p = end + closer.size();
  }
}

ImageSize Png(std::string_view d) {
  if (d.size() < 24 || d.substr(12, 4) != "IHDR") throw MediaError("the PNG header is cut short");
  const float w = float(Be32(d, 16)), h = float(Be32(d, 20));
  CheckSide("PNG width", std::to_string(Be32(d, 16)), w);
  CheckSide("PNG height", std::to_string(Be32(d, 20)), h);
  return {w, h};
}

double Wav(std::string_view d) {
  // Chunks follow one another: a 4-byte id, a 4-byte size, the body, a pad byte to even size.
  // Sizes are summed in 64 bits so a size near 4 GiB cannot wrap the position back.
  uint32_t byteRate = 0;
  std::optional<uint64_t> dataBytes;
  bool fmt = false;
  for (uint64_t p = 12; p + 8 <= d.size();) {
    const std::string_view id = d.substr(p, 4);
    const uint64_t size = Le32(d, p + 4), body = p + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > d.size()) throw MediaError("the WAV's fmt chunk is cut short");
      byteRate = Le32(d, body + 8);
      fmt = true;
    } else if (id == "data" && !dataBytes) {
      // A streamed WAV may leave the size open (0xFFFFFFFF): count what is there.
      dataBytes = std::min<uint64_t>(size, d.size() - body);
    }
    p = body + size + (size & 1);
  }
  if (!fmt) throw MediaError("the WAV has no fmt chunk");
  if (!byteRate) throw MediaError("the WAV's byte rate is 0");
  if (!dataBytes) throw MediaError("the WAV has no data chunk");
  return double(*dataBytes) / byteRate;
}

double Ogg(std::string_view d) {
  // The identification header of the first page gives the rate; the granule position of the
  // last page that ends a packet is the number of samples.
  if (d.size() < 27) throw MediaError("the first Ogg page is cut short");
  const std::size_t ident = 27 + static_cast<unsigned char>(d[26]);
  if (ident + 16 > d.size() || d[ident] != 1 || d.substr(ident + 1, 6) != "vorbis")
    throw MediaError("the first Ogg page holds no Vorbis identification header");
  const uint32_t rate = Le32(d, ident + 12);
  if (!rate) throw MediaError("the Vorbis sample rate is 0");
  for (std::size_t p = d.size() - 14 + 1; p-- > 0;) {
    if (d.substr(p, 4) != "OggS" || d[p + 4] != 0) continue;
    const uint64_t granule = Le64(d, p + 6);
    if (granule != UINT64_MAX) return double(granule) / rate;  // all ones: no packet ends here
  }
  return 0;
}

}  // namespace

ImageSize ParseImageSize(std::string_view bytes) {
  if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return Png(bytes);
  return Svg(bytes);
}

double ParseAudioLength(std::string_view bytes) {
  if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") return Wav(bytes);
  if (bytes.substr(0, 4) == "OggS") return Ogg(bytes);
  throw MediaError("neither a WAV nor an Ogg Vorbis file");
}

std::string ReadMediaFile(const std::filesystem::path& file) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!f) throw MediaError(std::string("cannot be opened: ") + std::strerror(errno));
  std::string bytes;
  char buffer[1 << 16];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) bytes.append(buffer, n);
  if (std::ferror(f.get())) throw MediaError(std::string("cannot be read: ") + std::strerror(errno));
  return bytes;
}

ImageSize ReadImageSize(const std::filesystem::path& file) { return ParseImageSize(ReadMediaFile(file)); }

double ReadAudioLength(const std::filesystem::path& file) { return ParseAudioLength(ReadMediaFile(file)); }

}  // namespace Brennik::Platform
