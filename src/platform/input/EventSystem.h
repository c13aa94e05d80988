#pragma once
#include "platform/core/Component.h"

namespace Brennik::Platform {

// Pointer events reach the game only while an active object carries an enabled EventSystem.
class EventSystem : public Component {
 public:
  static bool AnyActive(const class World& world);
};

}  // namespace Brennik::Platform
