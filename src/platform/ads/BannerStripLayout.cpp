/*
 * Keeps a banner strip on the top or bottom edge of the game's area. Place, Awake and Update all
 * lead to Refresh, which finds the area and moves the strip only if the area differs from the last
 * one laid out.
 */
#include "platform/ads/BannerStripLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Layout.h"
#include "platform/render/UiFrame.h"

namespace Brennik::Platform::Ads {

int BannerStripLayout::HeightFor(int width) { return std::clamp(width / 8, 1, 90); }

Rect BannerStripLayout::StripFor(Rect area, bool top) {
  const float h = static_cast<float>(HeightFor(static_cast<int>(area.width)));
  return {area.x, top ? area.y : area.y + area.height - h, area.width, h};
}

void BannerStripLayout::Place(bool top) {
  top_ = top;
  // No area that passes Refresh's size check equals this, so the next layout is never skipped.
  last_ = {-1, -1, -1, -1};
  Refresh();
}

void BannerStripLayout::Refresh() {
  World& world = GetWorld();
  const Vector2Int screen = ScreenSizeOf(world);
  Rect area{0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};
  if (const Camera* camera = Camera::main(world)) area = Layout::ViewportPixels(*camera, world);
  // An empty area leaves the strip where it was.
  if (area.width <= 0 || area.height <= 0) return;
  if (area == last_) return;
  last_ = area;
  // The banner canvas has no scaler: its units are pixels, measured from the screen's centre.
  const Rect strip = StripFor(area, top_);
  auto* rect = static_cast<RectTransform*>(transform());
  rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = {strip.width, strip.height};
  // Turns a top-left origin with y down into a centre origin with y up. On a 540 by 960 screen
  // filled by the game, a top strip is 67 high, so x is 0 and y is 480 - 33.5 = 446.5.
  rect->anchoredPosition = {strip.x + strip.width / 2 - screen.x / 2.0f, screen.y / 2.0f - (strip.y + strip.height / 2)};
}

}  // namespace Brennik::Platform::Ads
