#pragma once
#include <string>

#include "platform/core/Ref.h"

namespace Brennik::Scripts::UI {

// The service a step cannot do without (InputManager::Instance(), ...): a clear error instead of
// a null dereference when the scene data left it out.
template <class T>
T& Require(T* service, const char* what) {
  if (!service) throw Platform::MissingReference(std::string(what) + " is missing from the scene");
  return *service;
}

}  // namespace Brennik::Scripts::UI
