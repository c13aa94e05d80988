// What a player reads on a phone: button labels stand out from their buttons, and Japanese lines
// break as Japanese typesetting wants (no line opens with a character kept off a line start, no
// last line left dangling with a word or two).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kAssets = MOOCAFE_ASSETS_DIR;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Relative luminance of "#rrggbb" (an alpha part is ignored), as the contrast formula wants it.
double Luminance(const std::string& hex) {
  auto channel = [&](int at) {
    const double c = std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(1) + 0.7152 * channel(3) + 0.0722 * channel(5);
}

double Contrast(const std::string& a, const std::string& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The face of a pill button picture: the fill of its second rect (the first is its shadow).
std::string ButtonFace(const std::string& sprite) {
  const std::string svg = ReadFile(kAssets / sprite);
  const std::regex rect(R"re(<rect[^>]*fill="(#[0-9a-fA-F]{6})")re");
  auto it = std::sregex_iterator(svg.begin(), svg.end(), rect);
  if (it == std::sregex_iterator() || ++it == std::sregex_iterator()) return "";
  return (*it)[1];
}

// Every object of a scene or template file, with the nearest picture at or above it.
void Walk(const Json& object, const std::string& picture, const std::string& path,
          const std::function<void(const Json&, const std::string&, const std::string&)>& visit) {
  std::string here = picture;
  const std::string name = path + "/" + object.value("name", std::string("?"));
  for (const auto& c : object.value("components", Json::array()))
    if (c.value("type", "") == "Image" && c.contains("sprite")) here = c["sprite"].get<std::string>();
  visit(object, here, name);
  for (const auto& child : object.value("children", Json::array())) Walk(child, here, name, visit);
}

void EachObject(const std::function<void(const Json&, const std::string&, const std::string&)>& visit) {
  for (const char* folder : {"scenes", "templates"})
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
      if (entry.path().extension() != ".json") continue;
      const Json file = Json::parse(ReadFile(entry.path()));
      const std::string where = fs::relative(entry.path(), kAssets).string();
      if (file.contains("objects"))
        for (const auto& object : file["objects"]) Walk(object, "", where, visit);
      else
        Walk(file, "", where, visit);
    }
}

std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// What is wrong with the line breaks of a Japanese text, or "" if nothing.
std::string LineBreakFault(const std::string& text) {
  static const std::u32string kNoLineStart =
      U"、。，．・：；？！ー）」』】をぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々";
  std::vector<std::u32string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(Decode(text.substr(from, at - from)));
  lines.push_back(Decode(text.substr(from)));
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (!lines[i].empty() && kNoLineStart.find(lines[i][0]) != std::u32string::npos)
      return "line " + std::to_string(i + 1) + " starts with a character kept off a line start";
  if (lines.size() > 1) {
    std::size_t longest = 0;
    for (const auto& line : lines) longest = std::max(longest, line.size());
    // A last line under two fifths of the longest reads as a word left behind.
    if (lines.back().size() * 5 < longest * 2) return "the last line dangles";
  }
  return "";
}

TEST(Legibility, TheLineBreakRuleFindsWhatAReaderTripsOver) {
  struct Case {
    const char* text;
    bool fault;
  };
  const Case cases[] = {
      {"メダルをはめて\nを向くまでタップしよう。", true},
      {"風船を左から 赤・青・黄・緑 に\nしよう。", true},
      {"ならべてみよう\n、そのあとで", true},
      {"双眼鏡を選んだまま窓の外を見て、\n看板の風船の色をたしかめよう。", false},
      {"ひとこと", false},
  };
  for (const Case& c : cases) EXPECT_EQ(!LineBreakFault(c.text).empty(), c.fault) << c.text;
}

TEST(Legibility, JapaneseTextsBreakTheirLinesWhereJapaneseTypesettingAllows) {
  std::vector<std::string> faults;
  auto check = [&](const std::string& where, const std::string& text) {
    if (const std::string fault = LineBreakFault(text); !fault.empty()) faults.push_back(where + ": " + fault);
  };
  EachObject([&](const Json& object, const std::string&, const std::string& path) {
    for (const auto& c : object.value("components", Json::array()))
      if (c.value("type", "") == "Text" && c.contains("text")) check(path, c["text"].get<std::string>());
  });
  const Json table = Json::parse(ReadFile(kAssets / "text" / "ja.json"));
  for (const auto& [key, value] : table.items())
    if (value.is_string()) check("text/ja.json " + key, value.get<std::string>());
  for (const auto& fault : faults) ADD_FAILURE() << fault;
}

TEST(Legibility, ButtonLabelsStandOutFromTheirButtons) {
  int labels = 0;
  EachObject([&](const Json& object, const std::string& picture, const std::string& path) {
    if (picture.rfind("sprites/ui/button_", 0) != 0) return;
    for (const auto& c : object.value("components", Json::array())) {
      if (c.value("type", "") != "Text" || !c.contains("color")) continue;
      const std::string face = ButtonFace(picture);
      ASSERT_FALSE(face.empty()) << picture << " has no button face";
      ++labels;
      const std::string color = c["color"].get<std::string>();
      EXPECT_GE(Contrast(color, face), 4.5) << path << ": label " << color << " on " << face << " (" << picture << ")";
    }
  });
  // The walk found the labels at all (a renamed button picture would otherwise pass unseen).
  EXPECT_GT(labels, 10);
}

}  // namespace
