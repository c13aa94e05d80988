#include "hints/HintMenu.h"

#include "hints/HintManager.h"

namespace Brennik::Scripts::Hint {

void HintMenu::Start() {
  const bool open = HintManager::Instance()->GetCurrenHintName() != HintName::NoHint;
  for (auto& o : clearHideObjects)
    if (auto* g = o.Get()) g->SetActive(open);
  for (auto& o : clearDisplayObjects)
    if (auto* g = o.Get()) g->SetActive(!open);
}

}  // namespace Brennik::Scripts::Hint
