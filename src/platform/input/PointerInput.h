#pragma once
#include <optional>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Brennik::Platform {
class World;
class GameObject;
class EventTrigger;

// The one pointer: raycasts (UI before world) and delivery to triggers. A click is a down and an
// up on the same handler.
class PointerInput {
 public:
  explicit PointerInput(World& world) : world_(world) {}

  // The object hit at a screen point, topmost first: UI canvases by sort order, then world
  // colliders by sorting order. Null if nothing.
  GameObject* Raycast(Vector2 screen) const;
  // The trigger that handles events of an object: its own or its nearest ancestor's.
  static EventTrigger* HandlerOf(GameObject* hit);

  void PointerDown(Vector2 screen);
  void PointerUp(Vector2 screen);

 private:
  World& world_;
  Ref<EventTrigger> pressed_;
  bool down_ = false;
};

}  // namespace Brennik::Platform
