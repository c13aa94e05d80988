#pragma once
#include <vector>

#include "platform/data/Codec.h"
#include "rooms/RoomBase.h"
#include "rooms/StateSet.h"
#include "state/NotifyDictionary.h"
#include "state/Singleton.h"
#include "state/StateName.h"

namespace Brennik::Scripts::Room {

// Moves from the room that holds it to `nextRoom`: on a click of its own object, or when other
// code (a room object, a solved puzzle, a scripted sequence) calls MoveRoom.
class MoveHandler : public State::SerializedComponent {
 public:
  using StateSet = Room::StateSet;
  using NotifyDisposer = State::NotifyDictionary<State::StateName, int>::NotifyDisposer;

  bool isCallAnotherScript = false;
  bool isInvalidTap = false;
  Platform::Template nextRoom;
  Platform::AudioClip seClip;
  bool needStateCheck = false;
  std::vector<std::vector<StateSet>> checkStateSetList;
  bool isInvalidCollider = false;
  std::vector<std::vector<StateSet>> invalidColliderStateSetList;
  bool isRejudgeValidCollider = false;  // goes with rejudgeValidColliderStates; not read
  std::vector<State::StateName> rejudgeValidColliderStates;
  std::vector<NotifyDisposer> observingActions;

  static void Fields(Platform::FieldList<MoveHandler>& f) {
    f.Add("isCallAnotherScript", &MoveHandler::isCallAnotherScript)
        .Add("isInvalidTap", &MoveHandler::isInvalidTap)
        .Add("nextRoom", &MoveHandler::nextRoom)
        .Add("seClip", &MoveHandler::seClip)
        .Add("needStateCheck", &MoveHandler::needStateCheck)
        .Add("checkStateSetList", &MoveHandler::checkStateSetList)
        .Add("isInvalidCollider", &MoveHandler::isInvalidCollider)
        .Add("invalidColliderStateSetList", &MoveHandler::invalidColliderStateSetList)
        .Add("isRejudgeValidCollider", &MoveHandler::isRejudgeValidCollider)
        .Add("rejudgeValidColliderStates", &MoveHandler::rejudgeValidColliderStates)
        .Rule<MoveHandler>(
            [](const MoveHandler& c, Platform::FieldRules& r) { CheckIsRoom(c.nextRoom, "nextRoom", r); });
  }

  // Creates nextRoom at the top of the scene and destroys the root of this handler's tree, unless
  // a move is under way or the conditions do not hold.
  void MoveRoom();

  void Start() override;
  void OnDestroy() override;

 private:
  void JudgeValidCollider();
};

}  // namespace Brennik::Scripts::Room
