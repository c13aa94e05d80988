#pragma once
#include <string>

#include "platform/data/Assets.h"

namespace Brennik::Platform {
class Component;
class GameObject;
}  // namespace Brennik::Platform

namespace Brennik::Scripts::Room {

// The name a room template gives its instance (its root's name).
std::string TemplateName(const Platform::Template& room);

// The component name editor data gives a room's RoomBase.
inline constexpr const char* kRoomBaseType = "RoomBase";

// A room move whose destination is not set, or is no room (no RoomBase on its root), would close
// the gate for good: reports it (naming the object and the field) and answers false, before
// anything is changed.
bool CheckDestination(const Platform::Template& room, const Platform::Component& from, const char* field);

// The common end of a move: the new room at the top of the scene, then the current room's root
// destroyed (at the end of the frame).
void ReplaceRoom(const Platform::Template& room, Platform::GameObject& inCurrentRoom);

}  // namespace Brennik::Scripts::Room
