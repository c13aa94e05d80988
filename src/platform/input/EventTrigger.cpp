#include "platform/input/EventTrigger.h"

#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace Brennik::Platform {

void EventTrigger::Dispatch(EventTriggerType type, const PointerEventData& data) {
  // A callback may add entries or destroy the object: run what stood when the event arrived.
  std::vector<std::function<void(const PointerEventData&)>> run;
  for (auto& e : triggers)
    if (e.eventID == type && e.callback) run.push_back(e.callback);
  Ref<EventTrigger> self(this);
  for (auto& cb : run) {
    if (!self) return;
    World::Guard(this, "pointer event", [&] { cb(data); });
  }
}

}  // namespace Brennik::Platform
