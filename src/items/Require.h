#pragma once
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Brennik::Scripts::Item {

// The service a step needs (StateManager::Instance(), ...). A scene without it is broken editor
// data: say which service is missing instead of dereferencing null.
template <class T>
T& Require(T* service) {
  if (!service) throw Platform::MissingReference(Platform::DemangledName(typeid(T)) + " is not in the scene");
  return *service;
}

}  // namespace Brennik::Scripts::Item
