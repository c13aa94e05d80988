#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/data/Codec.h"

namespace Brennik::Scripts::UI::Screen {

// Writes a fixed text into the Text of its object when created.
class TextSetter : public Platform::Component {
 public:
  std::string _text;
  static void Fields(Platform::FieldList<TextSetter>& f) { f.Add("_text", &TextSetter::_text); }
  void Awake() override;
};

}  // namespace Brennik::Scripts::UI::Screen
