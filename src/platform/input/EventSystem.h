#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace Brennik::Platform {
class World;

// Pointer events reach the game only while an active object carries an enabled EventSystem.
class EventSystem : public Component {
 public:
  // Asked every frame and for every pointer event, so it reads the enabled ones' list instead of
  // walking the scene.
  static bool AnyActive(const World& world);
  void OnEnable() override;
  void OnDisable() override;
};

// The event systems that have had OnEnable and not yet OnDisable, in the order they came.
struct EnabledEventSystems {
  explicit EnabledEventSystems(World&) {}
  std::vector<EventSystem*> list;
};

}  // namespace Brennik::Platform
