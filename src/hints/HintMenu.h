#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"

namespace Brennik::Scripts::Hint {

// The hint menu: shows one set of its contents while a topic is open, the other once every topic
// is done. Decided once, when the menu is created.
class HintMenu : public Platform::Component {
 public:
  std::vector<Platform::Ref<Platform::GameObject>> clearHideObjects;
  std::vector<Platform::Ref<Platform::GameObject>> clearDisplayObjects;

  static void Fields(Platform::FieldList<HintMenu>& f) {
    f.Add("clearHideObjects", &HintMenu::clearHideObjects).Add("clearDisplayObjects", &HintMenu::clearDisplayObjects);
  }

  void Start() override;
};

}  // namespace Brennik::Scripts::Hint
