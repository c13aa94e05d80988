#pragma once
#include <filesystem>

#include "platform/data/MediaInfo.h"

namespace Brennik::Platform {

// The authored size of a picture file, read once: the sprite loader and the drawing backend's
// picture cache both ask, from any thread. An entry holds while the file's length and time stay
// the same, so a file written anew is read anew. Throws MediaError as ReadImageSize does.
ImageSize CachedImageSize(const std::filesystem::path& file);

}  // namespace Brennik::Platform
