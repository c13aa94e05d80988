#include "rooms/MoveButton.h"

#include "items/Require.h"
#include "state/InputManager.h"

namespace Brennik::Scripts::Room {

void MoveButton::OnClick() {
  // A solved puzzle holds moves back while it waits; the click sound and punch have played anyway.
  if (Item::Require(State::InputManager::Instance()).CanMoveRoom()) m_moveButtonSubject.OnNext(buttonType);
}

}  // namespace Brennik::Scripts::Room
