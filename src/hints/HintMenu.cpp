/*
 * Shows one of two groups of objects, depending on whether HintManager still reports an open
 * topic.
 */
#include "hints/HintMenu.h"

#include <stdexcept>

#include "hints/HintManager.h"

namespace Brennik::Scripts::Hint {

void HintMenu::Start() {
  auto* hints = HintManager::Instance();
  if (!hints) throw std::logic_error("HintMenu: the scene has no HintManager");
  const bool open = hints->GetCurrenHintName() != HintName::NoHint;
  // References that resolve to null are skipped, and the rest are still switched.
  for (auto& o : clearHideObjects)
    if (auto* g = o.Get()) g->SetActive(open);
  for (auto& o : clearDisplayObjects)
    if (auto* g = o.Get()) g->SetActive(!open);
}

}  // namespace Brennik::Scripts::Hint
