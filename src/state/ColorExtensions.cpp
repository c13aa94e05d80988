/*
 * Both ChangeColor functions read the target's current colour, pass it through one shared merge
 * and write the result back, so images and sprites treat an omitted channel alike.
 */
#include "state/ColorExtensions.h"

namespace Brennik::Scripts::State {
namespace {

Platform::Color Changed(Platform::Color c, std::optional<float> r, std::optional<float> g, std::optional<float> b,
                        std::optional<float> a) {
  // A given 0 still counts as given; only nullopt keeps the old channel. (1, 0.5, 0, 1) with just
  // a = 0.3 becomes (1, 0.5, 0, 0.3). Nothing is clamped here.
  return {r.value_or(c.r), g.value_or(c.g), b.value_or(c.b), a.value_or(c.a)};
}

}  // namespace

Platform::Image& ImageExtension::ChangeColor(Platform::Image& image, std::optional<float> r, std::optional<float> g,
                                             std::optional<float> b, std::optional<float> a) {
  image.color = Changed(image.color, r, g, b, a);
  return image;
}

Platform::SpriteRenderer& SpriteRendererExtension::ChangeColor(Platform::SpriteRenderer& spriteRenderer,
                                                               std::optional<float> r, std::optional<float> g,
                                                               std::optional<float> b, std::optional<float> a) {
  spriteRenderer.color = Changed(spriteRenderer.color, r, g, b, a);
  return spriteRenderer;
}

}  // namespace Brennik::Scripts::State
