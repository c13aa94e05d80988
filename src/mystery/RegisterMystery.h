#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
}

namespace Brennik::Scripts {

// The eight puzzles (BalloonMystery, CoffeeCupMystery, CookieMystery, MedalMystery,
// PuddingMystery, CawMarkMystery, CoffeeCafeMystery, IceColorMystery) and IceColorTexture.
void RegisterMysteryComponents(Platform::ComponentRegistry& registry);

}  // namespace Brennik::Scripts
