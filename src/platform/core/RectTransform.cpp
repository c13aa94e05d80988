#include "platform/core/RectTransform.h"

namespace Brennik::Platform {

Rect RectTransform::LocalRect(const Rect& parent) const {
  const float ax0 = parent.x + parent.width * anchorMin.x;
  const float ay0 = parent.y + parent.height * anchorMin.y;
  const float ax1 = parent.x + parent.width * anchorMax.x;
  const float ay1 = parent.y + parent.height * anchorMax.y;
  const float w = (ax1 - ax0) + sizeDelta.x;
  const float h = (ay1 - ay0) + sizeDelta.y;
  // The anchor reference point is where the pivot would sit inside the anchor span.
  const float refX = ax0 + (ax1 - ax0) * pivot.x;
  const float refY = ay0 + (ay1 - ay0) * pivot.y;
  const float px = refX + anchoredPosition.x;
  const float py = refY + anchoredPosition.y;
  return Rect{px - w * pivot.x, py - h * pivot.y, w, h};
}

}  // namespace Brennik::Platform
