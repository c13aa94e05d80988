/*
 * Swaps the cow's picture on a repeating timer that Start sets up after finding the Image.
 */
#include "ui/scenes/LoadingCowAnim.h"

#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "platform/rx/Scheduler.h"

namespace Brennik::Scripts::UI::Scenes {
using namespace Platform;

namespace {
constexpr double kPeriod = 0.5;
}

void LoadingCowAnim::Start() {
  cowImage = GetComponent<Image>();
  if (!cowImage) Platform::ThrowNeeds(*this, "needs an Image on the same object");
  Rx::StartInterval(*this, kPeriod, [this] { Tick(); });
}

void LoadingCowAnim::Tick() {
  // The flag starts false, so successive ticks show _cow2, _cow1, _cow2 and so on.
  cowImage->sprite = doUseFirstIcon ? _cow1 : _cow2;
  doUseFirstIcon = !doUseFirstIcon;
}

}  // namespace Brennik::Scripts::UI::Scenes
