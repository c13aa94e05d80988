#pragma once
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Brennik::Scripts::Room {

// The black screen of the scripted sequences: a top-level canvas whose first child fades it in
// and out while IsAnimating keeps the gate closed.

// Fades the canvas in; `onShown` runs at full black. A canvas that cannot fade (the wrong template)
// ends the sequence here: the gate opens, the canvas goes, and the error goes on to the caller.
void ShowBlackCanvas(const Platform::Ref<Platform::GameObject>& canvas, std::function<void()> onShown);

// Fades the canvas out, then opens the gate and destroys the canvas (also when it cannot fade).
void HideBlackCanvas(const Platform::Ref<Platform::GameObject>& canvas);

}  // namespace Brennik::Scripts::Room
