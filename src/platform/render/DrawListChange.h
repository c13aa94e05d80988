#pragma once
#include <cstddef>
#include <optional>

#include "platform/render/DrawList.h"

namespace Brennik::Platform {

// Whether two frames have the same screen size, letterbox, camera viewport and background.
bool SameBackdrop(const DrawList& a, const DrawList& b);

// How many items at the start of both lists are the same (0 when their backdrops differ).
std::size_t CommonPrefix(const DrawList& a, const DrawList& b);

// Pixels of the screen covered by items that changed between two frames of the same items (a
// marker moving, a picture swapped), counting where each was and where it is; -1 when the
// frames differ in more than that (another backdrop, items come or gone).
double ChangedPixels(const DrawList& before, const DrawList& after);

// The screen pixels an item can touch: its rect turned about its pivot, grown by a pixel for the
// filtering at its edges, and whole pixels outward.
Rect Reach(const DrawItem& item);

// The screen pixels, in whole pixels inside the screen, that items which changed between two
// frames touch, where they were and where they are (empty when nothing changed). Where items came
// or went, every item between those both frames start and end with counts as changed. None when
// the frames have another backdrop.
std::optional<Rect> ChangedArea(const DrawList& before, const DrawList& after);

// Pixels of the list's screen that a rect covers.
double CoveredPixels(const Rect& r, const DrawList& list);

}  // namespace Brennik::Platform
