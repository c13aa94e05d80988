#pragma once

namespace Brennik::Platform {
class GameObject;
}
namespace Brennik::Scripts::UI::Tween {
class DOTweenSetting;
}

namespace Brennik::Scripts::Item {

// The show/hide component of a pop-up made from a template: on the first child of its root.
// A template without one is broken editor data and is reported by its path.
UI::Tween::DOTweenSetting& PopupTween(Platform::GameObject& root);

}  // namespace Brennik::Scripts::Item
