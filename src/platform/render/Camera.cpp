#include "platform/render/Camera.h"

#include "platform/core/World.h"

namespace Brennik::Platform {

Camera* Camera::main(const World& world) {
  Camera* found = nullptr;
  world.Walk([&](GameObject* o) {
    if (found || !o->activeInHierarchy()) return;
    for (auto* c : o->GetComponents<Camera>())
      if (c->enabled()) {
        found = c;
        return;
      }
  });
  return found;
}

}  // namespace Brennik::Platform
