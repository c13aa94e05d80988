#include "platform/input/EventSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Brennik::Platform {

bool EventSystem::AnyActive(const World& world) {
  const auto* enabled = world.FindService<EnabledEventSystems>();
  if (!enabled) return false;
  // Enabled means active in the hierarchy too; one whose object waits for destruction is already gone.
  return std::any_of(enabled->list.begin(), enabled->list.end(),
                     [](const EventSystem* es) { return !es->gameObject()->IsBeingDestroyed(); });
}

void EventSystem::OnEnable() { GetWorld().Service<EnabledEventSystems>().list.push_back(this); }

void EventSystem::OnDisable() {
  if (auto* enabled = GetWorld().FindService<EnabledEventSystems>()) std::erase(enabled->list, this);
}

}  // namespace Brennik::Platform
