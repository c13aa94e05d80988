/*
 * Shows or hides the move buttons for the current mode; MovePanel is a singleton that a room
 * reaches through Instance.
 */
#include "rooms/MovePanel.h"

namespace Brennik::Scripts::Room {

void MovePanel::Awake() { SetSingleton(); }

void MovePanel::ChangeMoveUI(MoveMode mode) {
  switch (mode) {
    case MoveMode::LeftAndRight:
      _leftMoveButton->SetActive(true);
      _rightMoveButton->SetActive(true);
      _backMoveButton->SetActive(false);
      return;
    case MoveMode::Back:
      _leftMoveButton->SetActive(false);
      _rightMoveButton->SetActive(false);
      _backMoveButton->SetActive(true);
      return;
  }
  // Reached just by a value outside the enum, since both cases return.
  throw Platform::ArgumentOutOfRange("mode", static_cast<long long>(mode));
}

}  // namespace Brennik::Scripts::Room
