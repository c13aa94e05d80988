#include "rooms/RoomMove.h"

#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/data/DataFile.h"
#include "platform/data/Instantiate.h"

namespace Brennik::Scripts::Room {

std::string TemplateName(const Platform::Template& room) {
  if (room && room->file && !room->file->roots.empty() && !room->file->roots.front().name.empty())
    return room->file->roots.front().name;
  return room ? std::filesystem::path(room->path).stem().string() : "null";
}

bool CheckDestination(const Platform::Template& room, const Platform::GameObject& from, const char* component,
                      const char* field) {
  if (room) return true;
  Platform::Debug::LogError(std::string(component) + " on \"" + from.Path() + "\": " + field +
                            " is not set; the room cannot be left this way");
  return false;
}

void ReplaceRoom(const Platform::Template& room, Platform::GameObject& inCurrentRoom) {
  Platform::World& world = inCurrentRoom.world();
  Platform::Instantiate(world, room, nullptr);
  world.Destroy(inCurrentRoom.transform()->root()->gameObject());
}

}  // namespace Brennik::Scripts::Room
