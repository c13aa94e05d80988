#pragma once
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace Brennik::Platform {

// Which raster of an SVG to draw at a size on screen. A picture is rasterised at the size it is
// drawn, so it is sharp; while it is animated (a punch, a zoom) its size changes every frame, so a
// raster up to kHeadroom larger is reused (the renderer shrinks it), and a new one is made with that
// headroom, so a growing picture is rasterised a few times rather than every frame.
namespace SvgSizes {

inline constexpr float kHeadroom = 1.2f;
// A new raster of a picture that has one already is made this much larger than drawn: the next
// frames of a growth reuse it, and it still serves a shrink.
inline constexpr float kGrowth = 1 + (kHeadroom - 1) / 2;
inline constexpr int kMaxSide = 4096;

// Whether a picture file is an SVG (by its extension, in any case).
bool IsSvg(const std::filesystem::path& file);

// The raster size for a drawn size: whole pixels, rounded up, at least 1 and at most kMaxSide.
Vector2Int Exact(Vector2 drawn);
// Among the rasters already made for a picture, the one to draw at `drawn`, or nullopt when a new
// one must be made (then at Next).
std::optional<Vector2Int> Reuse(const std::vector<Vector2Int>& cached, Vector2 drawn);
// The size of a new raster: exactly the drawn size for a picture with no raster yet, else with
// headroom.
Vector2Int Next(bool firstOfPicture, Vector2 drawn);

}  // namespace SvgSizes
}  // namespace Brennik::Platform
