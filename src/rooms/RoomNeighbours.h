#pragma once
#include <vector>

#include "platform/data/Assets.h"

namespace Brennik::Scripts::Room {

class RoomBase;

// The rooms one move away from `room`, nearest first: left, right and back, then where its
// move handlers lead (close-ups, the room again after a puzzle), then the room's own template
// when known (the pictures its objects switch to). Each once; unset ones left out.
std::vector<Platform::Template> RoomNeighbours(const RoomBase& room);

// Asks the runtime to make the pictures of those rooms ready while `room` is on screen, so a
// move does not decode them in the frame it is drawn; the ask ends with the room.
void WarmNeighbourPictures(RoomBase& room);

}  // namespace Brennik::Scripts::Room
