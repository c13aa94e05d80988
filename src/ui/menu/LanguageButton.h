#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::MainGame::Menu {

// One side of the language switch ("ja", "en"): a tap shows every text in that language at once
// and saves the choice. `_selectedObj` (a frame or tick, optional) is active while the language is
// the one shown, whichever button chose it.
class LanguageButton : public Buttons::ButtonBase {
 public:
  std::string _language;
  Platform::Ref<Platform::GameObject> _selectedObj;

  static void Fields(Platform::FieldList<LanguageButton>& f) {
    ButtonBase::Fields(f);
    f.Add("_language", &LanguageButton::_language).Add("_selectedObj", &LanguageButton::_selectedObj);
    f.Rule<LanguageButton>([](const LanguageButton& c, Platform::FieldRules& r) {
      if (c._language.empty()) r.Fail("_language", "names no language (\"ja\", \"en\": a table under text/)");
    });
  }

  void Start() override;
  void Update() override;

 protected:
  void OnButtonClick() override;

 private:
  void ShowSelected();
};

}  // namespace Brennik::Scripts::UI::MainGame::Menu
