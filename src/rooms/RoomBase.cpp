/*
 * Runs a room from its start until a move replaces it. MoveRoom raises two flags on the input gate
 * and swaps the rooms; the old room's OnDestroy then lowers the destroying flag and the new room's
 * Start lowers the loading flag. A move is therefore finished only when both rooms have done their
 * part. CheckRooms holds the editor data to the same need for destinations that MoveRoom checks at
 * run time.
 */
#include "rooms/RoomBase.h"

#include "audio/AudioManager.h"
#include "items/Require.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "rooms/MovePanel.h"
#include "rooms/RoomMove.h"
#include "rooms/RoomNeighbours.h"
#include "state/InputManager.h"

namespace Brennik::Scripts::Room {
using Platform::Debug;

void RoomBase::Start() {
  // Has to come before the tag search below, which is meant to find just the buttons this call
  // leaves shown.
  Item::Require(MovePanel::Instance()).ChangeMoveUI(moveMode);
  Item::Require(State::InputManager::Instance()).SetIsLoadingRoom(false);
  // Only the buttons this room shows; the subscriptions end with the room.
  for (Platform::GameObject* button : GetWorld().FindGameObjectsWithTag("MoveButton")) {
    auto* moveButton = button->GetComponent<MoveButton>();
    if (!moveButton) continue;
    // The handler captures a bare this, so it relies on AddTo to end the subscription along with
    // the room's object.
    moveButton->OnPushMoveButton()
        .Subscribe([this](MoveButton::ButtonType type) { MoveRoom(type); })
        .AddTo(gameObject());
  }
  WarmNeighbourPictures(*this);
}

void RoomBase::OnDestroy() {
  // The gate may already be gone when the whole world ends.
  if (auto* gate = State::InputManager::Registered()) gate->SetIsDestroyingRoom(false);
}

void RoomBase::MoveRoom(MoveButton::ButtonType buttonType) {
  Debug::Log("MoveRoom");
  const Platform::Template* room = nullptr;
  const Platform::AudioClip* se = nullptr;
  const char* field = nullptr;
  // Template, sound and field name are picked together so that they always match; the field name
  // is used only in the report of a bad destination.
  switch (buttonType) {
    case MoveButton::ButtonType::Left:
      room = &leftRoomPrefab, se = &leftMoveSe, field = "leftRoomPrefab";
      break;
    case MoveButton::ButtonType::Right:
      room = &rightRoomPrefab, se = &rightMoveSe, field = "rightRoomPrefab";
      break;
    case MoveButton::ButtonType::Back:
      room = &backRoomPrefab, se = &backMoveSe, field = "backRoomPrefab";
      break;
    default:
      throw Platform::ArgumentOutOfRange("buttonType", static_cast<long long>(buttonType));
  }
  // Checked before the gate closes: a missing neighbour must not lock input for good.
  if (!CheckDestination(*room, *this, field)) return;
  auto& gate = Item::Require(State::InputManager::Instance());
  gate.SetIsDestroyingRoom(true);
  gate.SetIsLoadingRoom(true);
  // A direction without a sound of its own falls back to defaultMoveSe.
  Item::Require(Audio::AudioManager::Instance()).SEPlayOneShot(*se ? *se : defaultMoveSe);
  Debug::Log("Move to " + TemplateName(*room));
  ReplaceRoom(*room, *gameObject());
}

void RoomBase::CheckRooms(const RoomBase& c, Platform::FieldRules& r) {
  if (c.moveMode == MoveMode::Back) {
    // Fields the mode does not use may stay unset: a Back room needs no left or right neighbour.
    if (!c.backRoomPrefab) r.Fail("backRoomPrefab", "is needed when moveMode is Back");
  } else {
    if (!c.leftRoomPrefab) r.Fail("leftRoomPrefab", "is needed when moveMode is LeftAndRight");
    if (!c.rightRoomPrefab) r.Fail("rightRoomPrefab", "is needed when moveMode is LeftAndRight");
  }
  const std::pair<const char*, const Platform::Template*> rooms[] = {{"leftRoomPrefab", &c.leftRoomPrefab},
                                                                     {"rightRoomPrefab", &c.rightRoomPrefab},
                                                                     {"backRoomPrefab", &c.backRoomPrefab}};
  // All three are checked whatever the mode, so a backRoomPrefab set on a LeftAndRight room must
  // still name a room.
  for (const auto& [field, room] : rooms) CheckIsRoom(*room, field, r);
}

void CheckIsRoom(const Platform::Template& room, const char* field, Platform::FieldRules& r) {
  // An unset template passes here; whether it may be unset is for the caller to decide.
  if (room && !room->RootMayHave("RoomBase"))
    r.Fail(field, "template \"" + room->path + "\" is not a room (its root has no RoomBase)");
}

}  // namespace Brennik::Scripts::Room
