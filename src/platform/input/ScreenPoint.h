#pragma once
#include <optional>

#include "platform/core/Math.h"

namespace Brennik::Platform {
class GameObject;

namespace Layout {

// The screen centre of an object: its collider, else its rect, else its sprite; nullopt if none.
// Where the play script and the tests tap.
std::optional<Vector2> ScreenPoint(const GameObject& object);

}  // namespace Layout
}  // namespace Brennik::Platform
