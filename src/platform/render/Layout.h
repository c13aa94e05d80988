#pragma once
#include <optional>

#include "platform/core/Math.h"

namespace Brennik::Platform {
class World;
class Camera;
class Canvas;
class RectTransform;
class GameObject;
class Transform;

// Where things are on screen (pixels, origin top left), shared by drawing, raycasts and the play
// script (which taps an object at input/ScreenPoint.h, since colliders are input's).
//
// UI elements are placed by their RectTransform alone (anchors, pivot, anchoredPosition,
// sizeDelta, rotation and scale about the pivot); their localPosition is not read.
namespace Layout {

// A rectangle on screen turned about a point inside it: what a backend draws.
struct Placement {
  Rect dst;                   // before rotation
  Vector2 pivot{0.5f, 0.5f};  // fraction of dst, from its top left
  float rotation = 0;         // degrees, clockwise on screen
  bool flipX = false;         // mirrored inside dst before rotation
  // The axis-aligned box around the turned rectangle.
  Rect Bounds() const;
};

// The camera's viewport in pixels (origin top left), its edges on whole pixels.
Rect ViewportPixels(const Camera& camera, const World& world);
// Screen pixels per world unit for the camera.
float PixelsPerUnit(const Camera& camera, const World& world);
Vector2 WorldToScreen(const Camera& camera, const World& world, Vector3 position);
Vector2 ScreenToWorld(const Camera& camera, const World& world, Vector2 screen);
// Where a world sprite of `size` world units, centred on the transform, appears.
Placement SpritePlacement(const Camera& camera, const World& world, const Transform& transform, Vector2 size);

// Canvas units to pixels for a canvas: exp(lerp(log(w / refW), log(h / refH), match)) of the
// CanvasScaler of its outermost canvas, else 1.
float CanvasScale(const Canvas& canvas, const World& world);
float ScalerFactor(Vector2Int screen, Vector2 referenceResolution, float matchWidthOrHeight);
// The nearest enclosing canvas of a UI object (itself included), or null.
Canvas* CanvasOf(const GameObject& object);
// A UI element's placement on screen; nullopt when it is not under a canvas.
std::optional<Placement> UiPlacement(const GameObject& object);
// A UI element's rect on screen (the box around it when turned); nullopt when it is not under a
// canvas.
std::optional<Rect> ScreenRect(const RectTransform& rect);

}  // namespace Layout
}  // namespace Brennik::Platform
