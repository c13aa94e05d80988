#include "platform/sdl/TextWrap.h"

#include <cmath>
#include <cstdint>

namespace Brennik::Platform {
namespace {

struct Char {
  std::string_view bytes;
  char32_t code;
};

// UTF-8 characters; a malformed byte stands for itself, so nothing is lost.
std::vector<Char> Decode(std::string_view s) {
  std::vector<Char> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) n = 1;
    char32_t code = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c >> 6) != 0x2) {
        n = 1;
        code = b;
        break;
      }
      code = (code << 6) | (c & 0x3F);
    }
    out.push_back({s.substr(i, n), code});
    i += n;
  }
  return out;
}

bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool NoLineStart(char32_t c) {
  static const std::u32string marks =
      U"、。，．,.・：；:;？！?!ー」』）)]}】〕〉》〟’”ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥～%";
  return marks.find(c) != std::u32string::npos;
}

bool NoLineEnd(char32_t c) {
  static const std::u32string marks = U"「『（([{【〔〈《〝‘“";
  return marks.find(c) != std::u32string::npos;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Whether a line may break between two characters.
bool BreakBetween(char32_t prev, char32_t next) {
  if (NoLineEnd(prev) || NoLineStart(next) || IsSpace(next)) return false;
  return IsSpace(prev) || IsWide(prev) || IsWide(next);
}

// Pieces between which a line may break: a word with the spaces after it, or one wide character,
// with closing marks kept on the piece before and opening marks on the piece after.
std::vector<std::string> Pieces(const std::vector<Char>& chars) {
  std::vector<std::string> pieces;
  std::string current;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (i > 0 && BreakBetween(chars[i - 1].code, chars[i].code)) {
      pieces.push_back(std::move(current));
      current.clear();
    }
    current += chars[i].bytes;
  }
  if (!current.empty()) pieces.push_back(std::move(current));
  return pieces;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  // An ideographic space (U+3000) is three bytes.
  while (s.size() >= 3 && s.compare(s.size() - 3, 3, "\xE3\x80\x80") == 0) s.resize(s.size() - 3);
  return s;
}

void WrapParagraph(std::string_view paragraph, float maxWidth, const std::function<float(std::string_view)>& measure,
                   std::vector<std::string>& lines, bool& brokeWord) {
  std::string line;
  auto flush = [&] {
    lines.push_back(TrimRight(std::move(line)));
    line.clear();
  };
  for (const std::string& piece : Pieces(Decode(paragraph))) {
    if (measure(TrimRight(line + piece)) <= maxWidth) {
      line += piece;
      continue;
    }
    if (!line.empty()) flush();
    if (measure(TrimRight(piece)) <= maxWidth) {
      line = piece;
      continue;
    }
    // Too wide for any line: as many characters a line as fit, at least one.
    brokeWord = true;
    for (const Char& ch : Decode(piece)) {
      if (!line.empty() && measure(TrimRight(line + std::string(ch.bytes))) > maxWidth) flush();
      if (line.empty() && IsSpace(ch.code)) continue;
      line += ch.bytes;
    }
  }
  flush();
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, float maxWidth,
                                  const std::function<float(std::string_view)>& measure, bool* brokeWord) {
  std::vector<std::string> lines;
  bool broke = false;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    std::string_view paragraph = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    WrapParagraph(paragraph, maxWidth, measure, lines, broke);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  if (brokeWord) *brokeWord = broke;
  return lines;
}

float BalancedWidth(std::string_view text, float maxWidth, const std::function<float(std::string_view)>& measure) {
  bool broke = false;
  const std::size_t lines = WrapText(text, maxWidth, measure, &broke).size();
  if (lines < 2 || broke) return maxWidth;
  // Narrower never gives fewer lines, so the narrowest width with as many is found by halving.
  float low = 1, high = maxWidth;
  while (high - low > 1) {
    const float mid = std::floor((low + high) / 2);
    bool midBroke = false;
    if (WrapText(text, mid, measure, &midBroke).size() == lines && !midBroke)
      high = mid;
    else
      low = mid;
  }
  return high;
}

}  // namespace Brennik::Platform
