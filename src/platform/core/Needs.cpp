#include "platform/core/Needs.h"

#include "platform/core/GameObject.h"

namespace Brennik::Platform {

std::string NeedsMessage(const Component& component, const std::string& what) {
  // A component made in code has no registered name: its class name, without namespaces, reads the same.
  std::string type = component.typeName();
  if (const auto colons = type.rfind("::"); colons != std::string::npos && type.find('<') == std::string::npos)
    type = type.substr(colons + 2);
  const GameObject* object = component.gameObject();
  return type + " on \"" + (object ? object->Path() : std::string("?")) + "\": " + what;
}

void ThrowNeeds(const Component& component, const std::string& what) {
  throw MissingReference(NeedsMessage(component, what));
}

}  // namespace Brennik::Platform
