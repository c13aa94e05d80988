/*
 * Compares the draw lists of two frames to find what differs and how much of the screen that
 * touches. The comparisons start with SameBackdrop, because a change there affects more than
 * single items. ChangedPixels adds up areas as a measure of cost, while ChangedArea joins the
 * Reach of the changed items into one enclosing rectangle. Items are matched by position in the
 * list, and nothing is kept between calls.
 */
#include "platform/render/DrawListChange.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Brennik::Platform {

bool SameBackdrop(const DrawList& a, const DrawList& b) {
  return a.screenWidth == b.screenWidth && a.screenHeight == b.screenHeight && a.clear == b.clear &&
         a.viewport == b.viewport && a.background == b.background && a.assetsRoot == b.assetsRoot;
}

std::size_t CommonPrefix(const DrawList& a, const DrawList& b) {
  if (!SameBackdrop(a, b)) return 0;
  // Passing both ends stops the comparison at the shorter list, so a list that merely continues
  // the other yields the shorter one's full length.
  const auto end = std::mismatch(a.items.begin(), a.items.end(), b.items.begin(), b.items.end());
  return static_cast<std::size_t>(end.first - a.items.begin());
}

double CoveredPixels(const Rect& r, const DrawList& list) {
  // On a screen 100 wide, a rect from -10 to 20 gives 20 - 0 = 20. One starting at 120 gives 100 -
  // 120 = -20, which the check below turns into 0.
  const double w = std::clamp(r.x + r.width, 0.0f, static_cast<float>(list.screenWidth)) - std::max(r.x, 0.0f);
  const double h = std::clamp(r.y + r.height, 0.0f, static_cast<float>(list.screenHeight)) - std::max(r.y, 0.0f);
  return w > 0 && h > 0 ? w * h : 0;
}

double ChangedPixels(const DrawList& before, const DrawList& after) {
  if (!SameBackdrop(before, after) || before.items.size() != after.items.size()) return -1;
  double pixels = 0;
  for (std::size_t i = 0; i < after.items.size(); ++i) {
    const DrawItem& a = before.items[i];
    const DrawItem& b = after.items[i];
    if (a == b) continue;
    // A turned item reaches beyond its rect: count a square on its diagonal.
    auto reach = [&](const DrawItem& item) {
      if (item.rotation == 0) return CoveredPixels(item.dst, after);
      const float d = std::max(item.dst.width, item.dst.height) * 1.5f;
      return CoveredPixels({item.dst.x - d / 2, item.dst.y - d / 2, item.dst.width + d, item.dst.height + d}, after);
    };
    // Overlaps are not subtracted: a 10 by 10 item that moves by 5 pixels counts as 200, so the
    // total can exceed the screen's own area.
    pixels += reach(a) + reach(b);
  }
  return pixels;
}

Rect Reach(const DrawItem& item) {
  float left = item.dst.x, top = item.dst.y, right = item.dst.x + item.dst.width, bottom = item.dst.y + item.dst.height;
  // Whole turns such as 360 leave the rect as it is, so they skip the trigonometry and its
  // rounding errors.
  if (std::fmod(item.rotation, 360.0f) != 0) {
    // Clockwise on a screen whose y goes down.
    const float a = item.rotation * std::numbers::pi_v<float> / 180;
    const float c = std::cos(a), s = std::sin(a);
    const float px = item.dst.x + item.dst.width * item.pivot.x, py = item.dst.y + item.dst.height * item.pivot.y;
    left = top = INFINITY;
    right = bottom = -INFINITY;
    for (float x : {item.dst.x, item.dst.x + item.dst.width})
      for (float y : {item.dst.y, item.dst.y + item.dst.height}) {
        const float tx = px + (x - px) * c - (y - py) * s, ty = py + (x - px) * s + (y - py) * c;
        left = std::min(left, tx);
        right = std::max(right, tx);
        top = std::min(top, ty);
        bottom = std::max(bottom, ty);
      }
  }
  // Left and top are grown first because the sizes below are measured from them: edges at 10.2 and
  // 20.4 become 9 and 22, a width of 13.
  left = std::floor(left) - 1;
  top = std::floor(top) - 1;
  return {left, top, std::ceil(right) + 1 - left, std::ceil(bottom) + 1 - top};
}

std::optional<Rect> ChangedArea(const DrawList& before, const DrawList& after) {
  if (!SameBackdrop(before, after)) return std::nullopt;
  const float w = static_cast<float>(after.screenWidth), h = static_cast<float>(after.screenHeight);
  // The box starts inside out, so the first item sets its edges. If nothing is added, or all of it
  // lies off screen, right stays at or below left and the result is an empty Rect.
  float left = w, top = h, right = 0, bottom = 0;
  auto add = [&](const DrawItem& item) {
    const Rect r = Reach(item);
    left = std::min(left, std::max(r.x, 0.0f));
    top = std::min(top, std::max(r.y, 0.0f));
    right = std::max(right, std::min(r.x + r.width, w));
    bottom = std::max(bottom, std::min(r.y + r.height, h));
  };
  const std::size_t nb = before.items.size(), na = after.items.size();
  if (nb == na) {
    for (std::size_t i = 0; i < na; ++i)
      if (before.items[i] != after.items[i]) {
        add(before.items[i]);
        add(after.items[i]);
      }
  } else {
    // Items came or went: what lies between the items both frames start and end with changed.
    const std::size_t prefix = CommonPrefix(before, after);
    std::size_t suffix = 0;
    // The limit keeps the suffix from reusing items already in the prefix. For A, A against A the
    // prefix is 1 and the suffix must stay 0; otherwise the single A would match twice and the
    // removed one would go unnoticed.
    while (suffix < std::min(nb, na) - prefix && before.items[nb - 1 - suffix] == after.items[na - 1 - suffix])
      ++suffix;
    for (std::size_t i = prefix; i < nb - suffix; ++i) add(before.items[i]);
    for (std::size_t i = prefix; i < na - suffix; ++i) add(after.items[i]);
  }
  if (right <= left || bottom <= top) return Rect{};
  return Rect{left, top, right - left, bottom - top};
}

}  // namespace Brennik::Platform
