#pragma once
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/input/EventTrigger.h"

namespace Brennik::Scripts::State {

class EventTriggerExtension {
 public:
  // Appends an entry for `type` to the object's EventTrigger (added if missing). Every call adds
  // its own entry; entries run in the order they were added and die with the object.
  static void AddEventListener(Platform::GameObject& g, Platform::EventTriggerType type,
                               std::function<void()> callback);

 private:
  template <class T>
  static T* GetOrAddComponent(Platform::GameObject& obj) {
    if (T* c = obj.GetComponent<T>()) return c;
    return obj.AddComponent<T>();
  }
};

}  // namespace Brennik::Scripts::State
