#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/TextWrap.h"

using namespace Brennik::Platform;

namespace {
// Every character is 10 wide, whatever its bytes: counts UTF-8 lead bytes.
float Width(std::string_view s) {
  float w = 0;
  // Bytes of the form 10xxxxxx continue a character and add nothing: the three bytes of あ count 10
  // in all.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) w += 10;
  return w;
}
}  // namespace

TEST(TextWrap, BreaksAsJapaneseAndLatinTextExpect) {
  struct Case {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // With room for three, あいう would fit, but 。 may not start a line, so う moves down with it.
  const Case cases[] = {
      {"fits", "hello", 100, {"hello"}},
      {"at spaces, dropping them", "one two three", 80, {"one two", "three"}},
      {"between Japanese characters", "あいうえおかきくけこ", 40, {"あいうえ", "おかきく", "けこ"}},
      {"closing marks stay on the line before", "あいう。えお", 30, {"あい", "う。え", "お"}},
      {"opening marks go with what follows", "あいう「えお」", 40, {"あいう", "「えお」"}},
      {"explicit new lines", "あ\nい\n\nう", 100, {"あ", "い", "", "う"}},
      {"a word wider than the line breaks inside", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
      {"small kana never start a line", "Tap the カップ", 60, {"Tap", "the カッ", "プ"}},
      {"empty", "", 100, {""}},
      {"no room at all: one character a line", "abc", 0, {"a", "b", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.width, Width), c.lines) << c.name;
}

TEST(TextWrap, MalformedUtf8IsKeptNotDropped) {
  // Two literals, because in one the b would be read as part of the hex escape.
  const std::string bad =
      "a\xff"
      "b";
  const auto lines = WrapText(bad, 100, Width);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], bad);
}

TEST(TextWrap, BalancedWidthEvensTheLinesWithoutAddingOne) {
  struct Case {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;  // wrapped at the balanced width
  };
  // At 250 the first text would leave "café." alone; any width from 150 to under 180 gives the
  // lines expected here. "Congratulations" keeps its full 100, though 80 would also make two
  // lines.
  const Case cases[] = {
      {"a word left alone comes back", "You made it out of the café.", 250, {"You made it out", "of the café."}},
      {"one line stays as it is", "Back to title", 200, {"Back to title"}},
      {"Japanese evens out too", "あいうえおかきくけこさ", 100, {"あいうえおか", "きくけこさ"}},
      {"a word too wide for the box is left to the shrinking", "Congratulations", 100, {"Congratula", "tions"}},
  };
  for (const Case& c : cases) {
    const float w = BalancedWidth(c.text, c.width, Width);
    EXPECT_LE(w, c.width) << c.name;
    EXPECT_EQ(WrapText(c.text, w, Width), c.lines) << c.name;
    EXPECT_EQ(WrapText(c.text, w, Width).size(), WrapText(c.text, c.width, Width).size()) << c.name;
  }
}
