/*
 * Builds a small world for render tests: the constructor sets the screen size and spawns a camera,
 * then a test hangs canvases and UI elements below one another with the helpers. Objects are
 * spawned into the one world member and handed back as plain pointers, so a test must keep the
 * RenderWorld alive while it uses them. Canvas and Ui return the object, which can be passed on as
 * the parent of the next one.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Screen.h"

namespace Brennik::Testing {

// A world with a screen of a given size, a camera and helpers to place sprites and UI elements.
struct RenderWorld {
  Platform::World world;
  Platform::Camera* camera = nullptr;

  explicit RenderWorld(Platform::Vector2Int screen = {540, 960}) {
    SetScreen(screen);
    camera = world.Spawn("Main Camera")->AddComponent<Platform::Camera>();
    camera->orthographicSize = 4.8f;
  }
  void SetScreen(Platform::Vector2Int size) {
    // The size lives in the world's Screen service, so a test can call this again later to change
    // the screen under objects already placed.
    auto& s = world.Service<Platform::Screen>();
    s.width = size.x;
    s.height = size.y;
  }
  static Platform::Sprite MakeSprite(const std::string& path, float w = 100, float h = 100) {
    return std::make_shared<Platform::SpriteAsset>(Platform::SpriteAsset{path, w, h});
  }
  Platform::GameObject* Canvas(const std::string& name, int order = 0, Platform::GameObject* parent = nullptr) {
    auto* o = world.Spawn(name, parent, true);
    o->AddComponent<Platform::Canvas>()->sortingOrder = order;
    return o;
  }
  static Platform::RectTransform* Rect(Platform::GameObject* o) {
    // The cast is unchecked: pass only objects whose transform is a RectTransform, such as those
    // Canvas and Ui make.
    return static_cast<Platform::RectTransform*>(o->transform());
  }
  Platform::GameObject* Ui(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchorMin,
                           Platform::Vector2 anchorMax, Platform::Vector2 sizeDelta, Platform::Vector2 position = {},
                           Platform::Vector2 pivot = {0.5f, 0.5f}) {
    auto* o = world.Spawn(name, parent, true);
    auto* rt = Rect(o);
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = sizeDelta;
    rt->anchoredPosition = position;
    rt->pivot = pivot;
    return o;
  }
};

}  // namespace Brennik::Testing
