/*
 * Holds the two halves of a room move: a check that changes nothing, and the swap itself.
 * RoomBase::MoveRoom calls CheckDestination before it raises the gate flags and ReplaceRoom after.
 */
#include "rooms/RoomMove.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Needs.h"
#include "platform/core/World.h"
#include "platform/data/Instantiate.h"
#include "rooms/RoomBase.h"

namespace Brennik::Scripts::Room {

// An unset template gives the text "null", so the result can go straight into a log line.
std::string TemplateName(const Platform::Template& room) { return room ? room->RootName() : "null"; }

bool CheckDestination(const Platform::Template& room, const Platform::Component& from, const char* field) {
  if (!room) {
    Platform::Debug::LogError(
        Platform::NeedsMessage(from, std::string(field) + " is not set; the room cannot be left this way"));
    return false;
  }
  // Only a room's RoomBase opens the gate again once the move is done.
  if (!room->RootMayHave(kRoomBaseType)) {
    Platform::Debug::LogError(Platform::NeedsMessage(
        from,
        std::string(field) + " \"" + room->path + "\" has no RoomBase on its root; the room cannot be left this way"));
    return false;
  }
  return true;
}

void ReplaceRoom(const Platform::Template& room, Platform::GameObject& inCurrentRoom) {
  Platform::World& world = inCurrentRoom.world();
  Platform::GameObject* created = Platform::Instantiate(world, room, nullptr);
  // The new room remembers its template, which RoomNeighbours later adds to the list of pictures
  // to warm.
  if (auto* base = created->GetComponent<RoomBase>()) base->SetOwnTemplate(room);
  // Goes up to the root, so a caller may pass any object inside the room and the whole room still
  // goes.
  world.Destroy(inCurrentRoom.transform()->root()->gameObject());
}

}  // namespace Brennik::Scripts::Room
