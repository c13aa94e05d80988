/*
 * Rewrites the opening tag of an SVG by plain text search, without parsing the XML. ViewBox reads
 * the picture's own coordinate system from the old tag, CropSvg maps the wanted part into it and
 * writes a new tag, and everything around the tag is copied unchanged.
 */
#include "platform/sdl/SvgCrop.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Brennik::Platform {
namespace {

// The viewBox of the root tag, if it has a whole one.
std::optional<Rect> ViewBox(std::string_view tag) {
  const auto at = tag.find("viewBox");
  if (at == std::string_view::npos) return std::nullopt;
  // Either kind of quote may open the value, and the same kind has to close it.
  const auto open = tag.find_first_of("\"'", at);
  if (open == std::string_view::npos) return std::nullopt;
  const auto close = tag.find(tag[open], open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  std::string numbers(tag.substr(open + 1, close - open - 1));
  // With commas turned into spaces, strtof can walk both "0,0,100,50" and "0 0 100 50", as it
  // skips leading blanks.
  for (char& c : numbers)
    if (c == ',') c = ' ';
  float v[4];
  const char* p = numbers.c_str();
  for (float& x : v) {
    char* end = nullptr;
    x = std::strtof(p, &end);
    if (end == p) return std::nullopt;
    p = end;
  }
  if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
  return Rect{v[0], v[1], v[2], v[3]};
}

}  // namespace

std::optional<std::string> CropSvg(const std::string& svg, Vector2 size, const Rect& part, Vector2Int pixels) {
  const auto begin = svg.find("<svg");
  if (begin == std::string::npos || size.x <= 0 || size.y <= 0) return std::nullopt;
  const auto end = svg.find('>', begin);
  if (end == std::string::npos) return std::nullopt;
  // Without a usable viewBox, one user unit is taken as one unit of the picture's size.
  const Rect box = ViewBox(std::string_view(svg).substr(begin, end - begin)).value_or(Rect{0, 0, size.x, size.y});
  // For a picture 100 wide with a viewBox 200 wide, sx is 2, so a part at 49 of length 2 becomes a
  // viewBox from 98, 4 wide.
  const float sx = box.width / size.x, sy = box.height / size.y;
  char root[256];
  std::snprintf(root, sizeof root,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%dpx\" height=\"%dpx\" viewBox=\"%.6g %.6g %.6g "
                "%.6g\" preserveAspectRatio=\"none\"",
                pixels.x, pixels.y, box.x + part.x * sx, box.y + part.y * sy, part.width * sx, part.height * sy);
  // A self-closing root keeps its slash.
  const bool closed = end > begin && svg[end - 1] == '/';
  // The rest starts at the '>' itself, which closes the new tag.
  return svg.substr(0, begin) + root + (closed ? "/" : "") + svg.substr(end);
}

}  // namespace Brennik::Platform
