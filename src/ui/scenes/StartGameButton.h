#pragma once
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::Title::Button {

// The title's start button: closes the input for the scene change and loads the main game behind
// the loading canvas.
class StartGameButton : public Buttons::ButtonBase {
 public:
  Platform::Template _loadingCanvasPrefab;
  static void Fields(Platform::FieldList<StartGameButton>& f) {
    ButtonBase::Fields(f);
    f.Add("_loadingCanvasPrefab", &StartGameButton::_loadingCanvasPrefab);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::Title::Button
