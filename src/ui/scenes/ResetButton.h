#pragma once
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::MainGame::Menu {

// Starts the game afresh: behind the loading canvas, re-creates the progress and the item flags,
// asks for the tutorial again and reloads the main game at once. Hint releases and the bonus
// unlock are kept.
class ResetButton : public Buttons::ButtonBase {
 public:
  Platform::Template _loadingCanvasPrefab;
  static void Fields(Platform::FieldList<ResetButton>& f) {
    ButtonBase::Fields(f);
    f.Add("_loadingCanvasPrefab", &ResetButton::_loadingCanvasPrefab);
  }

 protected:
  void OnButtonClick() override;
};

}  // namespace Brennik::Scripts::UI::MainGame::Menu
