#include "game/GameComponents.h"

namespace Brennik::Scripts {

void RegisterGameComponents(Platform::ComponentRegistry&) {}

}  // namespace Brennik::Scripts
