#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/core/Math.h"
#include "platform/sdl/PackedPixels.h"
#include "platform/sdl/SdlHandles.h"

namespace Brennik::Platform {

// Rasterises picture files into surfaces away from the frame: on a thread of its own at low
// priority (in the browser, which has none, one job at a time when results are taken). It only
// decodes; making textures of the results is the caller's, on the thread that owns the renderer.
class RasterWorker {
 public:
  using Key = std::tuple<std::string, int, int>;
  struct Job {
    Key key;
    std::filesystem::path file;
    Vector2Int pixels;  // the surface's size, for an SVG; a PNG comes at its own
    bool svg = false;
    bool pack = false;  // the result comes packed, its surface freed where it was decoded
  };
  struct Result {
    Key key;
    SurfacePtr surface;   // null when the file could not be decoded (then `error` says why)
    PackedPixels packed;  // instead of the surface, for a job that asks for it
    std::string error;
  };

  RasterWorker();
  ~RasterWorker();
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  void Submit(Job job);
  // Drops the jobs not started yet and names them; one being decoded still comes back.
  std::vector<Key> CancelQueued();
  // The results ready now, oldest first.
  std::vector<Result> TakeDone();
  // Takes a job back for a frame that needs its picture now. A result done or being decoded
  // comes (waiting for the decode to end, which is sooner than decoding again, and never holds the
  // pixels twice); a job not started yet is dropped and nothing comes: the caller decodes it.
  std::optional<Result> Claim(const Key& key);
  // Jobs submitted whose results have not been taken yet.
  std::size_t busy() const;

  static Result Run(const Job& job);
  // Pictures decoded so far in this process, by any worker or caller (for tests).
  static std::size_t decodes();

 private:
  void Loop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::deque<Job> queue_;
  std::vector<Result> done_;
  std::size_t running_ = 0;
  std::optional<Key> runningKey_;
  bool stop_ = false;
#ifndef __EMSCRIPTEN__
  std::thread thread_;  // last: started once the rest is built, joined first
#endif
};

}  // namespace Brennik::Platform
