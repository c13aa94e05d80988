#pragma once
#include <string>

#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::UI::Title::Omake {

// Leaves a level for the explanation; the level goes once the explanation has appeared.
class BackToExplainButton : public Buttons::ButtonBase {
 public:
  Platform::Template _explainForOmakeCanvasPrefab;

  // The explanation holds the level templates and each level holds this button, so the loader
  // would meet the explanation again while still reading it. This one back reference is kept as a
  // checked path and read on first use, when the explanation has long been loaded.
  static void Fields(Platform::FieldList<BackToExplainButton>& f) {
    ButtonBase::Fields(f);
    f.AddCustom("_explainForOmakeCanvasPrefab",
                [](BackToExplainButton& b, const Platform::Json& j, Platform::ReadContext& ctx) {
                  if (!j.is_string()) ctx.Fail("expected a template path, got " + Platform::KindOf(j));
                  const auto path = j.get<std::string>();
                  if (!ctx.assets().Exists(path)) ctx.Fail("template \"" + path + "\" not found");
                  b.explainPath_ = path;
                });
  }

 protected:
  void OnButtonClick() override;

 private:
  std::string explainPath_;
};

}  // namespace Brennik::Scripts::UI::Title::Omake
