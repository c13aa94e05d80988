#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/data/Codec.h"

namespace Brennik::Platform {

// A screen-space overlay canvas: its rect is the whole screen in canvas units; canvases draw over
// the world, in ascending sortingOrder.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  static void Fields(FieldList<Canvas>& f) { f.Add("sortingOrder", &Canvas::sortingOrder); }
};

// Scales a canvas from its reference resolution to the screen, matching width (0) or height (1).
class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  static void Fields(FieldList<CanvasScaler>& f) {
    f.Add("referenceResolution", &CanvasScaler::referenceResolution)
        .Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  }
};

// Fades a UI subtree and decides whether touches may hit it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
  static void Fields(FieldList<CanvasGroup>& f) {
    f.Add("alpha", &CanvasGroup::alpha).Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  }
};

}  // namespace Brennik::Platform
