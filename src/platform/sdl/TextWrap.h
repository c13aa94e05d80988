#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Brennik::Platform {

// Splits UTF-8 text into lines no wider than maxWidth, as `measure` (the pixel width of a piece
// of text) says. Lines break at "\n", at spaces, and between the characters of Japanese (and
// other CJK) text; closing marks such as 。、」 never start a line and opening ones such as 「 never
// end one. Spaces at a break are dropped. A word wider than the line breaks between characters,
// and `brokeWord` (when given) is set: the caller should rather draw the text smaller.
std::vector<std::string> WrapText(std::string_view text, float maxWidth,
                                  const std::function<float(std::string_view)>& measure, bool* brokeWord = nullptr);

// The narrowest width, to a pixel, at which `text` wraps into as many lines as at `maxWidth`
// without breaking a word: lines of a centred block come out even, with no word left alone on the
// last line. `maxWidth` itself when the text takes one line or a narrower width changes nothing.
float BalancedWidth(std::string_view text, float maxWidth, const std::function<float(std::string_view)>& measure);

}  // namespace Brennik::Platform
