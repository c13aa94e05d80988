#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Brennik::Platform {

// Splits UTF-8 text into lines no wider than maxWidth, as `measure` (the pixel width of a piece
// of text) says. Lines break at "\n", at spaces, and between the characters of Japanese (and
// other CJK) text; closing marks such as 。、」 never start a line and opening ones such as 「 never
// end one. A word wider than the line breaks between characters. Spaces at a break are dropped.
std::vector<std::string> WrapText(std::string_view text, float maxWidth,
                                  const std::function<float(std::string_view)>& measure);

}  // namespace Brennik::Platform
