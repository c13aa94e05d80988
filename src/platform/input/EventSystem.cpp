#include "platform/input/EventSystem.h"

#include "platform/core/World.h"

namespace Brennik::Platform {

bool EventSystem::AnyActive(const World& world) {
  bool any = false;
  world.Walk([&](GameObject* o) {
    if (any || !o->activeInHierarchy() || o->IsBeingDestroyed()) return;
    for (auto* es : o->GetComponents<EventSystem>())
      if (es->enabled()) any = true;
  });
  return any;
}

}  // namespace Brennik::Platform
