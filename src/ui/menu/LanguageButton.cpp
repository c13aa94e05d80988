#include "ui/menu/LanguageButton.h"

#include "platform/app/Language.h"
#include "platform/core/Needs.h"
#include "platform/core/World.h"
#include "platform/data/TextTables.h"

namespace Brennik::Scripts::UI::MainGame::Menu {
using namespace Platform;

void LanguageButton::Start() {
  ButtonBase::Start();
  if (!GetWorld().Service<TextTables>().Has(_language))
    Platform::ThrowNeeds(*this, "no texts in the language \"" + _language + "\"");
  ShowSelected();
}

// The other button of the switch may change the language, so the mark follows it every frame.
void LanguageButton::Update() { ShowSelected(); }

void LanguageButton::OnButtonClick() {
  SwitchLanguage(GetWorld(), _language);
  ShowSelected();
}

void LanguageButton::ShowSelected() {
  if (!_selectedObj) return;
  const bool selected = GetWorld().Service<TextTables>().language() == _language;
  if (_selectedObj->activeSelf() != selected) _selectedObj->SetActive(selected);
}

}  // namespace Brennik::Scripts::UI::MainGame::Menu
