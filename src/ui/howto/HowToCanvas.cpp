/*
 * Walks through the tutorial pages one at a time, hiding the current page while the next one
 * shows. currentPage counts from 1 but Page takes an index from 0, so Page(currentPage - 1) is the
 * page on display and Page(currentPage) the one after it. Start must run before NextPage, since it
 * sets the count to 1.
 */
#include "ui/howto/HowToCanvas.h"

#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "platform/core/World.h"
#include "state/SaveAccess.h"
#include "ui/howto/AnimExplainUseItem.h"
#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::MainGame::HowTo {
using namespace Platform;

namespace {
// The page that carries the item demonstration (the fourth).
constexpr int kDemonstrationPage = 3;
}  // namespace

Tween::DOTweenSetting& HowToCanvas::Page(int index) const {
  // An empty page list ends here too, when Start asks for page 0.
  if (index < 0 || index >= static_cast<int>(_howToPages.size()))
    throw std::out_of_range(Platform::NeedsMessage(*this, "page index " + std::to_string(index) + " is out of range (" +
                                                              std::to_string(_howToPages.size()) + " pages)"));
  auto* page = _howToPages[static_cast<std::size_t>(index)].Get();
  if (!page) Platform::ThrowNeeds(*this, "page " + std::to_string(index) + " is not set");
  return *page;
}

void HowToCanvas::Start() {
  currentPage = 1;
  Page(0).StartShowingTweens();
}

void HowToCanvas::NextPage() {
  if (currentPage == static_cast<int>(_howToPages.size())) {
    Ref<GameObject> canvas(gameObject());
    Panels::FirstChildTween(*gameObject()).StartHidingTweens([canvas] {
      // Saved once the hiding has finished, and even if the canvas is already gone by then.
      State::SaveGameState(State::GameStateName::doWatchHowto, true);
      if (auto* o = canvas.Get()) o->world().Destroy(o);
    });
    return;
  }
  Page(currentPage - 1).StartHidingTweens();
  Tween::DOTweenSetting& next = Page(currentPage);
  // Before the increment currentPage is the index of the next page, so 3 matches the step from the
  // third page to the fourth.
  if (currentPage == kDemonstrationPage) {
    Ref<GameObject> page(next.gameObject());
    next.StartShowingTweens([page] {
      auto* anim = page ? page->GetComponent<AnimExplainUseItem>() : nullptr;
      if (!anim) throw MissingReference("the fourth tutorial page has no AnimExplainUseItem");
      anim->SetEnabled(true);
    });
  } else {
    next.StartShowingTweens();
  }
  ++currentPage;
}

}  // namespace Brennik::Scripts::UI::MainGame::HowTo
