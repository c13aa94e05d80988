#pragma once
#include <optional>

#include "platform/core/Math.h"

namespace Brennik::Platform {
class World;
class Camera;
class Canvas;
class RectTransform;
class GameObject;

// Where things are on screen (pixels, origin top left), shared by drawing, raycasts and the play
// script.
namespace Layout {

// The camera's viewport in pixels (origin top left).
Rect ViewportPixels(const Camera& camera, const World& world);
Vector2 WorldToScreen(const Camera& camera, const World& world, Vector3 position);
Vector2 ScreenToWorld(const Camera& camera, const World& world, Vector2 screen);
// Canvas units to pixels for a canvas (its CanvasScaler, else 1).
float CanvasScale(const Canvas& canvas, const World& world);
// The nearest enclosing canvas of a UI object (itself included), or null.
Canvas* CanvasOf(const GameObject& object);
// A UI element's rect on screen; nullopt when it is not under a canvas.
std::optional<Rect> ScreenRect(const RectTransform& rect);
// The screen centre of an object: its collider, else its rect, else its sprite; nullopt if none.
std::optional<Vector2> ScreenPoint(const GameObject& object);

}  // namespace Layout
}  // namespace Brennik::Platform
