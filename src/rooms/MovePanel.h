#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "rooms/MoveMode.h"
#include "state/Singleton.h"

namespace Brennik::Scripts::Room {

// The three move buttons of the main-game scene, shown as the current room's mode says.
class MovePanel : public State::Singleton<MovePanel> {
 public:
  Platform::Ref<Platform::GameObject> _leftMoveButton;
  Platform::Ref<Platform::GameObject> _rightMoveButton;
  Platform::Ref<Platform::GameObject> _backMoveButton;

  static void Fields(Platform::FieldList<MovePanel>& f) {
    f.Add("_leftMoveButton", &MovePanel::_leftMoveButton)
        .Add("_rightMoveButton", &MovePanel::_rightMoveButton)
        .Add("_backMoveButton", &MovePanel::_backMoveButton);
  }

  static MovePanel* Instance() { return State::Singleton<MovePanel>::Instance(); }

  // LeftAndRight: left and right shown, back hidden; Back: the other way round.
  void ChangeMoveUI(MoveMode mode);

  void Awake() override;
};

}  // namespace Brennik::Scripts::Room
