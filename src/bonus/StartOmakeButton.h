#pragma once
#include "bonus/OmakeLevelType.h"
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::Title::ExplainForOmake {

// Starts one bonus level: a black cover appears, the level is created and the explanation
// removed behind it, then the cover goes.
class StartOmakeButton : public Buttons::ButtonBase {
 public:
  Platform::Template _blackCanvasPrefab;
  Omake::OmakeLevelType _omakeLevel = Omake::OmakeLevelType::Easy;
  Platform::Template _easyOmakeCanvasPrefab;
  Platform::Template _difficultOmakeCanvasPrefab;

  static void Fields(Platform::FieldList<StartOmakeButton>& f) {
    ButtonBase::Fields(f);
    f.Add("_blackCanvasPrefab", &StartOmakeButton::_blackCanvasPrefab)
        .Add("_omakeLevel", &StartOmakeButton::_omakeLevel)
        .Add("_easyOmakeCanvasPrefab", &StartOmakeButton::_easyOmakeCanvasPrefab)
        .Add("_difficultOmakeCanvasPrefab", &StartOmakeButton::_difficultOmakeCanvasPrefab);
  }

 protected:
  void OnButtonClick() override;

 private:
  void CreateLevel();
};

}  // namespace Brennik::Scripts::UI::Title::ExplainForOmake
