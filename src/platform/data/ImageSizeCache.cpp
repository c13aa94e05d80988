#include "platform/data/ImageSizeCache.h"

#include <map>
#include <mutex>
#include <string>

namespace Brennik::Platform {
namespace {

struct Entry {
  std::uintmax_t length = 0;
  std::filesystem::file_time_type written;
  ImageSize size;
};

struct Cache {
  std::mutex mutex;
  std::map<std::string, Entry> entries;
};

Cache& Shared() {
  static Cache cache;
  return cache;
}

}  // namespace

ImageSize CachedImageSize(const std::filesystem::path& file) {
  std::error_code ec;
  const auto length = std::filesystem::file_size(file, ec);
  const auto written = ec ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(file, ec);
  // A file that cannot be looked at is read (and fails) as before, and is not kept.
  if (ec) return ReadImageSize(file);
  Cache& cache = Shared();
  const std::string key = file.string();
  {
    std::lock_guard lock(cache.mutex);
    auto it = cache.entries.find(key);
    if (it != cache.entries.end() && it->second.length == length && it->second.written == written)
      return it->second.size;
  }
  // Read outside the lock: two threads may read one file at once, which is harmless.
  const ImageSize size = ReadImageSize(file);
  std::lock_guard lock(cache.mutex);
  cache.entries[key] = Entry{length, written, size};
  return size;
}

}  // namespace Brennik::Platform
