/*
 * Static helpers that recolour an image or a sprite in place, channel by channel, with nullopt
 * standing for a channel to keep.
 */
#pragma once
#include <optional>

#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"

namespace Brennik::Scripts::State {

// Change the given colour channels (0 to 1) and keep the others; return the target for chaining.
class ImageExtension {
 public:
  // The channels are positional, so changing only the alpha takes three std::nullopt before it.
  // With no channel given, the same colour is written back.
  static Platform::Image& ChangeColor(Platform::Image& image, std::optional<float> r = std::nullopt,
                                      std::optional<float> g = std::nullopt, std::optional<float> b = std::nullopt,
                                      std::optional<float> a = std::nullopt);
};

class SpriteRendererExtension {
 public:
  // The returned reference is the renderer passed in, so it is valid only as long as that renderer
  // lives.
  static Platform::SpriteRenderer& ChangeColor(Platform::SpriteRenderer& spriteRenderer,
                                               std::optional<float> r = std::nullopt,
                                               std::optional<float> g = std::nullopt,
                                               std::optional<float> b = std::nullopt,
                                               std::optional<float> a = std::nullopt);
};

}  // namespace Brennik::Scripts::State
