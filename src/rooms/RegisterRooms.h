#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
}

namespace Brennik::Scripts {

// ObjectBase, GiveMilkAnim, GiveMoneyAnim, SmartphoneAnim, PushableButton, RoomBase, MovePanel,
// MoveButton, MoveHandler.
void RegisterRoomsComponents(Platform::ComponentRegistry& registry);

}  // namespace Brennik::Scripts
