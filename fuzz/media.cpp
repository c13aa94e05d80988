// Raw bytes as a picture and as a sound: the size and length readers must answer or throw their
// MediaError, in bounded time, whatever the bytes are.
#include <cstddef>
#include <cstdint>

#include "FuzzGame.h"
#include "platform/data/MediaInfo.h"

using namespace Brennik;
using namespace Brennik::Platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = Fuzz::AsText(data, size);
  try {
    const auto picture = ParseImageSize(bytes);
    if (!(picture.width >= 0 && picture.height >= 0 && picture.width <= kMaxImageSide &&
          picture.height <= kMaxImageSide))
      __builtin_trap();  // a size the renderer would be handed
  } catch (const MediaError&) {
  }
  try {
    const double length = ParseAudioLength(bytes);
    if (!(length >= 0)) __builtin_trap();
  } catch (const MediaError&) {
  }
  return 0;
}
