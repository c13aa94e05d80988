#pragma once
#include "platform/core/Transform.h"

namespace Brennik::Platform {

// The transform of a UI element: a rectangle placed inside the parent's rectangle by anchors
// (fractions of the parent), a pivot (fraction of itself), an anchored position (pivot offset from
// the anchor reference point) and a size delta (size beyond the anchors' span), in canvas units.
class RectTransform : public Transform {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};

  // The rectangle in the parent's local space (origin at the parent's pivot), y up.
  Rect LocalRect(const Rect& parentRect) const;
};

}  // namespace Brennik::Platform
