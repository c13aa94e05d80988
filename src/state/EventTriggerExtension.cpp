/*
 * Adapts a callback without arguments to the entries of an EventTrigger, which pass pointer data.
 */
#include "state/EventTriggerExtension.h"

namespace Brennik::Scripts::State {

void EventTriggerExtension::AddEventListener(Platform::GameObject& g, Platform::EventTriggerType type,
                                             std::function<void()> callback) {
  auto* trigger = GetOrAddComponent<Platform::EventTrigger>(g);
  Platform::EventTrigger::Entry entry;
  entry.eventID = type;
  // The event data is dropped here. An empty callback would throw std::bad_function_call only when
  // the event fires.
  entry.callback = [cb = std::move(callback)](const Platform::PointerEventData&) { cb(); };
  trigger->triggers.push_back(std::move(entry));
}

}  // namespace Brennik::Scripts::State
