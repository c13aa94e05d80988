/*
 * Collects the templates reachable from a room and hands them to the picture warm-up service.
 */
#include "rooms/RoomNeighbours.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/PictureWarmup.h"
#include "rooms/MoveHandler.h"
#include "rooms/RoomBase.h"

namespace Brennik::Scripts::Room {

std::vector<Platform::Template> RoomNeighbours(const RoomBase& room) {
  std::vector<Platform::Template> out;
  auto add = [&out](const Platform::Template& t) {
    // A repeat keeps its first place: if left and back name the same template, it is listed once,
    // as left.
    if (t && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
  };
  add(room.leftRoomPrefab);
  add(room.rightRoomPrefab);
  add(room.backRoomPrefab);
  for (const MoveHandler* handler : room.gameObject()->GetComponentsInChildren<MoveHandler>(true))
    add(handler->nextRoom);
  // Unset unless ReplaceRoom made this room; add then skips it.
  add(room.ownTemplate());
  return out;
}

void WarmNeighbourPictures(RoomBase& room) {
  room.GetWorld().Service<Platform::PictureWarmup>().Warm(RoomNeighbours(room)).AddTo(room);
}

}  // namespace Brennik::Scripts::Room
