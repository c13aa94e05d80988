#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Brennik::Platform {

// How every error about what a component needs from its data or its object reads, so an author
// finds component, object and field the same way everywhere:
//   TextSetter on "Title/Label": needs a Text on the same object
//   RoomBase on "Hall": rightRoomPrefab is not set
std::string NeedsMessage(const Component& component, const std::string& what);
// Throws MissingReference with NeedsMessage.
[[noreturn]] void ThrowNeeds(const Component& component, const std::string& what);

}  // namespace Brennik::Platform
