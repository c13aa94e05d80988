#pragma once
#include "platform/data/Codec.h"
#include "rooms/MoveButton.h"
#include "rooms/MoveMode.h"

namespace Brennik::Scripts::Room {

// The root of a room: its neighbours, the sounds of the moves and which move buttons it shows.
// Its start-up and its destruction lower the two room flags of the input gate.
class RoomBase : public Platform::Component {
 public:
  MoveMode moveMode = MoveMode::LeftAndRight;
  Platform::AudioClip defaultMoveSe;
  Platform::Template leftRoomPrefab;
  Platform::AudioClip leftMoveSe;
  Platform::AudioClip leftAdditionalSe;  // played by no step
  Platform::Template rightRoomPrefab;
  Platform::AudioClip rightMoveSe;
  Platform::AudioClip rightAdditionalSe;  // played by no step
  Platform::Template backRoomPrefab;
  Platform::AudioClip backMoveSe;
  Platform::AudioClip backAdditionalSe;  // played by no step

  static void Fields(Platform::FieldList<RoomBase>& f) {
    f.Add("moveMode", &RoomBase::moveMode)
        .Add("defaultMoveSe", &RoomBase::defaultMoveSe)
        .Add("leftRoomPrefab", &RoomBase::leftRoomPrefab)
        .Add("leftMoveSe", &RoomBase::leftMoveSe)
        .Add("leftAdditionalSe", &RoomBase::leftAdditionalSe)
        .Add("rightRoomPrefab", &RoomBase::rightRoomPrefab)
        .Add("rightMoveSe", &RoomBase::rightMoveSe)
        .Add("rightAdditionalSe", &RoomBase::rightAdditionalSe)
        .Add("backRoomPrefab", &RoomBase::backRoomPrefab)
        .Add("backMoveSe", &RoomBase::backMoveSe)
        .Add("backAdditionalSe", &RoomBase::backAdditionalSe);
  }

  void Start() override;
  void OnDestroy() override;

 private:
  void MoveRoom(MoveButton::ButtonType buttonType);
};

}  // namespace Brennik::Scripts::Room
