/*
 * Picks the camera used for world and screen conversions: the first enabled one on an active
 * object, or null when there is none.
 */
#include "platform/render/Camera.h"

#include "platform/core/World.h"

namespace Brennik::Platform {

Camera* Camera::main(const World& world) {
  for (Camera* c : world.ComponentsOfType<Camera>())
    if (c->enabled() && c->gameObject()->activeInHierarchy()) return c;
  return nullptr;
}

}  // namespace Brennik::Platform
