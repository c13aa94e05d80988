/*
 * Turns pointer presses and releases at screen points into trigger events. Raycast finds the
 * topmost object, HandlerOf climbs from it to an enabled trigger, and PointerDown remembers that
 * trigger so that PointerUp can deliver the release to it and decide whether the pair was a click.
 * Callbacks run in the middle of this and may destroy objects or close the input gate, so state is
 * updated before each dispatch and checked again after the release.
 */
#include "platform/input/PointerInput.h"

#include <algorithm>

#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/EventSystem.h"
#include "platform/input/EventTrigger.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Layout.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"

namespace Brennik::Platform {
namespace {

// One enabled group that refuses raycasts, on the object or any ancestor, is enough; a nearer
// group that allows them does not override it.
bool BlockedByGroup(const GameObject* o) {
  for (const GameObject* p = o; p; p = p->parent())
    for (auto* g : p->GetComponents<CanvasGroup>())
      if (g->enabled() && !g->blocksRaycasts) return true;
  return false;
}

bool IsGraphicTarget(const GameObject* o) {
  for (auto* img : o->GetComponents<Image>())
    if (img->enabled() && img->raycastTarget) return true;
  for (auto* t : o->GetComponents<Text>())
    if (t->enabled() && t->raycastTarget) return true;
  return false;
}

// The topmost UI graphic of a canvas under the point: later in hierarchy order is on top.
GameObject* HitInCanvas(GameObject* root, Vector2 screen) {
  GameObject* hit = nullptr;
  std::function<void(GameObject*)> visit = [&](GameObject* o) {
    if (!o->activeInHierarchy() || o->IsBeingDestroyed()) return;
    if (o != root && o->GetComponent<Canvas>()) return;  // a nested canvas is hit on its own
    // Parents are visited before children and each match overwrites the last, so the latest in
    // hierarchy order remains. An object that is no target still has its children visited.
    if (IsGraphicTarget(o) && !BlockedByGroup(o)) {
      if (auto* rt = dynamic_cast<RectTransform*>(o->transform())) {
        if (auto r = Layout::ScreenRect(*rt); r && r->Contains(screen)) hit = o;
      }
    }
    for (auto& c : o->children()) visit(c.get());
  };
  visit(root);
  return hit;
}

}  // namespace

GameObject* PointerInput::Raycast(Vector2 screen) const {
  // UI first: canvases from the highest sort order down (later in hierarchy wins a tie).
  std::vector<std::pair<Canvas*, int>> canvases;
  int order = 0;
  world_.Walk([&](GameObject* o) {
    if (!o->activeInHierarchy() || o->IsBeingDestroyed()) return;
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) canvases.emplace_back(c, order++);
  });
  // Orders 0, 5, 5 in hierarchy order are tried as the second 5, the first 5, then 0.
  std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) {
    return a.first->sortingOrder != b.first->sortingOrder ? a.first->sortingOrder > b.first->sortingOrder
                                                          : a.second > b.second;
  });
  for (auto& [canvas, _] : canvases)
    if (auto* hit = HitInCanvas(canvas->gameObject(), screen)) return hit;

  // Then world colliders, highest sorting order first.
  Camera* cam = Camera::main(world_);
  // UI hits need no camera; only the world part is given up without one.
  if (!cam) return nullptr;
  const Vector2 p = Layout::ScreenToWorld(*cam, world_, screen);
  GameObject* best = nullptr;
  int bestOrder = 0, bestIndex = -1, index = 0;
  world_.Walk([&](GameObject* o) {
    // Counts inactive objects too; only the relative order matters, for breaking ties.
    ++index;
    if (!o->activeInHierarchy() || o->IsBeingDestroyed()) return;
    for (auto* col : o->GetComponents<BoxCollider2D>()) {
      if (!col->enabled() || !col->WorldBounds().Contains(p)) continue;
      auto* sr = o->GetComponent<SpriteRenderer>();
      // A collider without a sprite renderer competes at order 0, so it loses to a sprite at order
      // 1 and beats one at -1.
      const int so = sr ? sr->sortingOrder : 0;
      if (!best || so > bestOrder || (so == bestOrder && index > bestIndex)) {
        best = o;
        bestOrder = so;
        bestIndex = index;
      }
    }
  });
  return best;
}

EventTrigger* PointerInput::HandlerOf(GameObject* hit) {
  // A disabled trigger is passed over and the search goes on upwards; a null hit yields null.
  for (GameObject* o = hit; o; o = o->parent())
    for (auto* t : o->GetComponents<EventTrigger>())
      if (t->enabled()) return t;
  return nullptr;
}

void PointerInput::PointerDown(Vector2 screen) {
  if (!EventSystem::AnyActive(world_)) return;
  // Set even when nothing is hit; the matching release then finds no pressed trigger and stops.
  down_ = true;
  GameObject* hit = Raycast(screen);
  EventTrigger* handler = HandlerOf(hit);
  // Stored before the dispatch, because the callback may destroy the trigger and the Ref can then
  // tell.
  pressed_ = handler;
  if (handler) handler->Dispatch(EventTriggerType::PointerDown, {screen, handler->gameObject()});
}

void PointerInput::PointerUp(Vector2 screen) {
  if (!down_) return;
  down_ = false;
  EventTrigger* pressed = pressed_.Get();
  pressed_ = nullptr;
  // The release goes to what was pressed, even when the gate closed meanwhile, so a press-and-hold
  // object never stays held.
  if (!pressed) return;
  // The release callback may destroy the trigger, so this Ref is checked before the raw pointer is
  // used again.
  Ref<EventTrigger> keep(pressed);
  pressed->Dispatch(EventTriggerType::PointerUp, {screen, pressed->gameObject()});
  if (!keep || !EventSystem::AnyActive(world_)) return;
  // The raycast is repeated after the release callback: a pointer that slid off, or an object now
  // covered by another handler, gets the release but no click.
  if (HandlerOf(Raycast(screen)) == pressed)
    pressed->Dispatch(EventTriggerType::PointerClick, {screen, pressed->gameObject()});
}

}  // namespace Brennik::Platform
