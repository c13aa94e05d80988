#pragma once
#include <functional>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Math.h"

namespace Brennik::Platform {

enum class EventTriggerType { PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4 };
inline constexpr EnumEntry<EventTriggerType> kEventTriggerTypeMembers[] = {
    {EventTriggerType::PointerEnter, "PointerEnter"}, {EventTriggerType::PointerExit, "PointerExit"},
    {EventTriggerType::PointerDown, "PointerDown"},   {EventTriggerType::PointerUp, "PointerUp"},
    {EventTriggerType::PointerClick, "PointerClick"}};
constexpr std::span<const EnumEntry<EventTriggerType>> EnumMembers(EventTriggerType) { return kEventTriggerTypeMembers; }

struct PointerEventData {
  Vector2 position;  // screen pixels, top left origin
  class GameObject* pointerPress = nullptr;
};

// Receives pointer events for its object and for descendants without a trigger of their own.
class EventTrigger : public Component {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    std::function<void(const PointerEventData&)> callback;
  };
  std::vector<Entry> triggers;

  // Runs the entries of that kind in the order they were added; entries added meanwhile wait.
  void Dispatch(EventTriggerType type, const PointerEventData& data);
};

}  // namespace Brennik::Platform
