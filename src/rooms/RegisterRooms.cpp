/*
 * Enters each room component type in the given registry under a string name.
 */
#include "rooms/RegisterRooms.h"

#include "platform/data/ComponentRegistry.h"
#include "rooms/GiveMilkAnim.h"
#include "rooms/GiveMoneyAnim.h"
#include "rooms/MoveButton.h"
#include "rooms/MoveHandler.h"
#include "rooms/MovePanel.h"
#include "rooms/ObjectBase.h"
#include "rooms/PushableButton.h"
#include "rooms/RefusedTouchShake.h"
#include "rooms/RoomBase.h"
#include "rooms/SmartphoneAnim.h"
#include "rooms/TapPunch.h"

namespace Brennik::Scripts {

void RegisterRoomsComponents(Platform::ComponentRegistry& registry) {
  // The names are written out and not derived from the types, so renaming a class does not change
  // the name it is registered under.
  registry.Add<Room::ObjectBase>("ObjectBase");
  registry.Add<Room::GiveMilkAnim>("GiveMilkAnim");
  registry.Add<Room::GiveMoneyAnim>("GiveMoneyAnim");
  registry.Add<Room::SmartphoneAnim>("SmartphoneAnim");
  registry.Add<Room::PushableButton>("PushableButton");
  registry.Add<Room::RefusedTouchShake>("RefusedTouchShake");
  registry.Add<Room::TapPunch>("TapPunch");
  // The same string as kRoomBaseType, which CheckDestination looks for on a template's root. The
  // two have to stay equal, or moves to proper rooms would be refused.
  registry.Add<Room::RoomBase>("RoomBase");
  registry.Add<Room::MovePanel>("MovePanel");
  registry.Add<Room::MoveButton>("MoveButton");
  registry.Add<Room::MoveHandler>("MoveHandler");
}

}  // namespace Brennik::Scripts
