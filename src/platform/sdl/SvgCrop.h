#pragma once
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace Brennik::Platform {

// The text of an SVG that shows only `part` of the picture (in the units of its width and height)
// at `pixels`: its root element made anew with the viewBox moved onto that part, the rest as it
// was. Null when the text has no root <svg ...> element. The root's other attributes go: the
// pictures here have none besides xmlns, width, height and viewBox.
std::optional<std::string> CropSvg(const std::string& svg, Vector2 size, const Rect& part, Vector2Int pixels);

}  // namespace Brennik::Platform
