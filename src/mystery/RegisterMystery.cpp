/*
 * Adds the concrete puzzles and the two input displays to the component registry, each under a
 * string equal to its class name. CombinationMysteryBase and ChoosingMysteryBase are left out
 * because their ClearMystery is pure virtual, so they cannot be created themselves.
 */
#include "mystery/RegisterMystery.h"

#include "mystery/BalloonMystery.h"
#include "mystery/CawMarkMystery.h"
#include "mystery/CoffeeCafeMystery.h"
#include "mystery/CoffeeCupMystery.h"
#include "mystery/CookieMystery.h"
#include "mystery/IceColorMystery.h"
#include "mystery/IceColorTexture.h"
#include "mystery/MedalMystery.h"
#include "mystery/PuddingMystery.h"
#include "mystery/TypedAnswerSlots.h"
#include "platform/data/ComponentRegistry.h"

namespace Brennik::Scripts {

void RegisterMysteryComponents(Platform::ComponentRegistry& registry) {
  registry.Add<Mystery::BalloonMystery>("BalloonMystery");
  registry.Add<Mystery::CoffeeCupMystery>("CoffeeCupMystery");
  registry.Add<Mystery::CookieMystery>("CookieMystery");
  registry.Add<Mystery::MedalMystery>("MedalMystery");
  registry.Add<Mystery::PuddingMystery>("PuddingMystery");
  // From here the puzzles derive from ChoosingMysteryBase; the five above derive from
  // CombinationMysteryBase.
  registry.Add<Mystery::CawMarkMystery>("CawMarkMystery");
  registry.Add<Mystery::CoffeeCafeMystery>("CoffeeCafeMystery");
  registry.Add<Mystery::IceColorMystery>("IceColorMystery");
  // The displays are not puzzles: each needs a reference to a choosing puzzle.
  registry.Add<Mystery::IceColorTexture>("IceColorTexture");
  registry.Add<Mystery::TypedAnswerSlots>("TypedAnswerSlots");
}

}  // namespace Brennik::Scripts
