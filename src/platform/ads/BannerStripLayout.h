#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Brennik::Platform::Ads {

// Keeps a banner strip on the game's area rather than the window's edges: as wide as the main
// camera's viewport, on its top or bottom edge, so the strip covers only the band the game's
// layout leaves for banners at any window size. Laid out again whenever the viewport changes.
class BannerStripLayout : public Component {
 public:
  // Which edge of the game's area the strip keeps to; lays it out at once.
  void Place(bool top);

  // The strip's height for a game area `width` pixels wide: an eighth of it, at most 90.
  static int HeightFor(int width);
  // The strip's rect on screen (pixels, origin top left) for a game area on a screen.
  static Rect StripFor(Rect gameArea, bool top);

  void Awake() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
  bool top_ = true;
  Rect last_{-1, -1, -1, -1};
};

}  // namespace Brennik::Platform::Ads
