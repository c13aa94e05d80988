#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/data/Codec.h"

namespace Brennik::Platform {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
inline constexpr EnumEntry<TextAnchor> kTextAnchorMembers[] = {
    {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
    {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
    {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
    {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
    {TextAnchor::LowerRight, "LowerRight"}};
constexpr std::span<const EnumEntry<TextAnchor>> EnumMembers(TextAnchor) { return kTextAnchorMembers; }

// UI text (UTF-8), wrapped to its rect and aligned as `alignment` says; a text that does not fit
// its rect is drawn smaller until it does. Not a touch target. Editor data names a `key` of the
// text tables (TextTables) and the text follows the current language; code may set `text`
// instead, for texts that are not the player's (counters, debug labels).
class Text : public Component {
 public:
  std::string key;
  std::string text;
  int fontSize = 40;
  Color color{0, 0, 0, 1};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool raycastTarget = false;
  static void Fields(FieldList<Text>& f) {
    f.Add("key", &Text::key)
        .Add("text", &Text::text)
        .Add("fontSize", &Text::fontSize)
        .Add("color", &Text::color)
        .Add("alignment", &Text::alignment)
        .Add("raycastTarget", &Text::raycastTarget);
  }
  // What the text shows now: the key's entry in the current language, else `text`.
  std::string Shown() const;
};

}  // namespace Brennik::Platform
