#pragma once
#include "bonus/OmakeManager.h"
#include "platform/core/Component.h"
#include "platform/data/Codec.h"

namespace Brennik::Scripts::UI::Title::Omake {

// A tap area of one difference: a click reports it to the level's OmakeManager. Not a button:
// no click sound, no punch.
template <class Name>
class OmakeCheck : public Platform::Component {
 public:
  Name _mistakeName{};
  void Start() override;

 private:
  void OnClick();
};

class EasyOmakeCheck : public OmakeCheck<OmakeManager::EasyMistakeName> {
 public:
  static void Fields(Platform::FieldList<EasyOmakeCheck>& f) { f.Add("_mistakeName", &EasyOmakeCheck::_mistakeName); }
};

class DifficultOmakeCheck : public OmakeCheck<OmakeManager::DifficultMistakeName> {
 public:
  static void Fields(Platform::FieldList<DifficultOmakeCheck>& f) {
    f.Add("_mistakeName", &DifficultOmakeCheck::_mistakeName);
  }
};

extern template class OmakeCheck<OmakeManager::EasyMistakeName>;
extern template class OmakeCheck<OmakeManager::DifficultMistakeName>;

}  // namespace Brennik::Scripts::UI::Title::Omake
