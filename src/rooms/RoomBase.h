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
        .Add("backAdditionalSe", &RoomBase::backAdditionalSe)
        .Rule<RoomBase>(CheckRooms);
  }
  // The move buttons the mode shows each need a room to go to, and every room named is a room.
  static void CheckRooms(const RoomBase& c, Platform::FieldRules& r);

  void Start() override;
  void OnDestroy() override;

  // The template this room was made from, when a move made it (not editor data).
  const Platform::Template& ownTemplate() const { return ownTemplate_; }
  void SetOwnTemplate(Platform::Template t) { ownTemplate_ = std::move(t); }

 private:
  void MoveRoom(MoveButton::ButtonType buttonType);
  Platform::Template ownTemplate_;
};

// A field that names a room to move to: its template's root must carry a RoomBase.
void CheckIsRoom(const Platform::Template& room, const char* field, Platform::FieldRules& r);

}  // namespace Brennik::Scripts::Room
