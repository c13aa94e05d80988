#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/data/Assets.h"

namespace Brennik::Scripts::UI::Scenes {

inline constexpr const char* kLoadingPanelTag = "LoadingPanel";

// Covers the screen with a copy of the loading canvas and runs `onShown` when it has appeared.
// The copy's automatic show is switched off first: a show started by itself would replace
// `onShown` with nothing and the scene would never change.
void ShowLoadingCanvas(const Platform::Component& owner, const Platform::Template& templ, const char* field,
                       std::function<void()> onShown);

// The entry step of a scene manager: starts its music, then hides the loading canvas that came
// along from the previous scene and runs `onHidden` with it. Without one (the title at app start)
// only the music starts.
void EnterScene(Platform::Component& manager, const Platform::AudioClip& bgm,
                std::function<void(Platform::GameObject& loadingPanel)> onHidden);

}  // namespace Brennik::Scripts::UI::Scenes
