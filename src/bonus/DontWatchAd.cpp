/*
 * Passes itself to Panels::HideAndDestroyRoot; the click saves nothing and requests no video.
 */
#include "bonus/DontWatchAd.h"

#include "ui/scenes/Panels.h"

namespace Brennik::Scripts::UI::Title::AdForOmake {

void DontWatchAd::OnButtonClick() { Panels::HideAndDestroyRoot(*this); }

}  // namespace Brennik::Scripts::UI::Title::AdForOmake
