/*
 * Closes the panel through the same helper as the hint menu's button.
 */
#include "hints/CloseButton.h"

#include "hints/CloseHintMenuButton.h"

namespace Brennik::Scripts::Hint {

void CloseButton::OnButtonClick() { HideAndDestroyRoot(*gameObject()); }

}  // namespace Brennik::Scripts::Hint
