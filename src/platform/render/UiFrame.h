#pragma once
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Layout.h"

namespace Brennik::Platform {
class Transform;
class GameObject;
class World;

// A UI element's own space: the map from it to screen pixels, its rect in that space (the pivot
// at the origin, y up) and its pivot. Children are placed inside `rect`.
struct UiFrame {
  Affine2D toScreen;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float canvasScale = 1;

  // A screen-space overlay canvas: the whole screen, in canvas units, centred.
  static UiFrame Root(Vector2Int screen, float canvasScale);
  // The frame of a child: a RectTransform inside this rect, or a plain transform that keeps it.
  UiFrame Child(const Transform& child) const;
  Layout::Placement Placement() const;
};

// The frame of an object under a canvas (built from its outermost canvas down), or nullopt.
std::optional<UiFrame> UiFrameOf(const GameObject& object);
// The screen size the world's Screen service reports (the default screen without one).
Vector2Int ScreenSizeOf(const World& world);

// The placement of `local` (a rect in a space whose origin is the pivot) under a map to screen.
Layout::Placement PlaceOnScreen(const Affine2D& toScreen, Rect local, Vector2 pivot);

}  // namespace Brennik::Platform
