#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "ui/tween/DOTweenSetting.h"

namespace Brennik::Scripts::UI::MainGame::HowTo {

// The tutorial: pages shown one after another by the OK button. Confirming the last page hides the
// canvas, records that the tutorial was watched and destroys the canvas.
class HowToCanvas : public Platform::Component {
 public:
  std::vector<Platform::Ref<Tween::DOTweenSetting>> _howToPages;
  int currentPage = 0;

  static void Fields(Platform::FieldList<HowToCanvas>& f) { f.Add("_howToPages", &HowToCanvas::_howToPages); }

  void Start() override;
  void NextPage();

 private:
  Tween::DOTweenSetting& Page(int index) const;
};

}  // namespace Brennik::Scripts::UI::MainGame::HowTo
