#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/data/Check.h"
#include "platform/data/ComponentRegistry.h"
#include "rooms/RegisterRooms.h"

namespace Brennik::Scripts::Testing {
namespace {

// The content check holds rooms to what moving needs: each button the mode shows has a room, and
// every room named is one, whether a button's neighbour or a MoveHandler's destination. Rooms that
// name each other in a loop are fine.
TEST(RoomRules, TheCheckFindsRoomsThatCannotBeLeftOrEntered) {
  Platform::ComponentRegistry registry;
  Platform::Application::RegisterAll(registry, RegisterRoomsComponents);
  const auto report = Platform::CheckAssets(std::string(MOOCAFE_FIXTURES_DIR) + "/roomcheck", registry);
  const std::vector<std::string> expected = {
      "templates/Closeup.json: object \"Closeup\", component RoomBase, field \"backRoomPrefab\": is needed when "
      "moveMode is Back",
      "templates/Corridor.json: object \"Corridor\", component RoomBase, field \"leftRoomPrefab\": template "
      "\"templates/Poster.json\" is not a room (its root has no RoomBase)",
      "templates/Corridor.json: object \"Corridor\", component RoomBase, field \"rightRoomPrefab\": template "
      "\"templates/Poster.json\" is not a room (its root has no RoomBase)",
      "templates/Hall.json: object \"Hall\", component RoomBase, field \"rightRoomPrefab\": is needed when moveMode "
      "is LeftAndRight",
      "templates/Hall.json: object \"Hall/Door\", component MoveHandler, field \"nextRoom\": template "
      "\"templates/Poster.json\" is not a room (its root has no RoomBase)",
      "templates/Shelf.json: object \"Shelf\", component RoomBase, field \"backRoomPrefab\": template "
      "\"templates/Poster.json\" is not a room (its root has no RoomBase)",
  };
  EXPECT_EQ(report.errors, expected);
}

}  // namespace
}  // namespace Brennik::Scripts::Testing
