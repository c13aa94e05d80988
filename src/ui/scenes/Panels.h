#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/data/Instantiate.h"
#include "ui/tween/DOTweenSetting.h"

// The conventions every panel, dialog and canvas template of the game follows: it is copied into
// the scene when opened, the first child of the copy's root carries the DOTweenSetting that shows
// and hides it, and closing hides it and then destroys the root. Header-only, so every UI folder
// shares one spelling of these rules without linking each other.
namespace Brennik::Scripts::UI::Panels {

// The topmost ancestor of the component's object (the object itself at the top).
inline Platform::GameObject& RootOf(const Platform::Component& c) {
  Platform::GameObject* o = c.gameObject();
  while (o->parent()) o = o->parent();
  return *o;
}

// The object `levels` steps above the component's object.
inline Platform::GameObject& AncestorOf(const Platform::Component& c, int levels, const char* what) {
  Platform::GameObject* o = c.gameObject();
  for (int i = 0; i < levels; ++i) {
    if (!o->parent()) Platform::ThrowNeeds(c, std::string("has no ") + what);
    o = o->parent();
  }
  return *o;
}

// The DOTweenSetting of the first child of `root`; a clear error naming the object when missing.
inline Tween::DOTweenSetting& FirstChildTween(const Platform::GameObject& root) {
  Platform::Transform* first = root.transform()->childCount() > 0 ? root.transform()->GetChild(0) : nullptr;
  auto* tween = first ? first->gameObject()->GetComponent<Tween::DOTweenSetting>() : nullptr;
  if (!tween) throw Platform::MissingReference("\"" + root.Path() + "\" has no DOTweenSetting on its first child");
  return *tween;
}

// The DOTweenSetting on the object itself.
inline Tween::DOTweenSetting& OwnTween(const Platform::GameObject& object) {
  auto* tween = object.GetComponent<Tween::DOTweenSetting>();
  if (!tween) throw Platform::MissingReference("\"" + object.Path() + "\" has no DOTweenSetting");
  return *tween;
}

// A copy of a template field of `owner`, at the top of the scene or under `parent`; an empty field
// is an error naming the component and the field.
inline Platform::GameObject& Create(const Platform::Component& owner, const Platform::Template& templ,
                                    const char* field, Platform::Transform* parent = nullptr) {
  if (!templ) Platform::ThrowNeeds(owner, std::string(field) + " is not set");
  return *Platform::Instantiate(owner.GetWorld(), templ, parent);
}

// Starts hiding `tween` and destroys `root` once the hide has ended.
inline void HideAndDestroy(Tween::DOTweenSetting& tween, Platform::GameObject& root) {
  Platform::Ref<Platform::GameObject> target(&root);
  tween.StartHidingTweens([target] {
    if (auto* o = target.Get()) o->world().Destroy(o);
  });
}

// Hides the component's own root panel (its first child's tween) and then destroys the root.
inline void HideAndDestroyRoot(const Platform::Component& c) {
  Platform::GameObject& root = RootOf(c);
  HideAndDestroy(FirstChildTween(root), root);
}

}  // namespace Brennik::Scripts::UI::Panels
