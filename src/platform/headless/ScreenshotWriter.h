#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/ScreenFrame.h"

namespace Brennik::Platform {

// Writes screenshots as PNGs on a thread of its own, so a run plays on while they are encoded.
// A write that fails is kept until Finish hands it over: a run that waits for it cannot miss it.
class ScreenshotWriter {
 public:
  struct Failure {
    std::filesystem::path file;
    std::string error;
    int tag = 0;  // what the caller gave with the frame (the script's line)
  };

  ScreenshotWriter() = default;
  // Waits for the writes still queued.
  ~ScreenshotWriter();
  ScreenshotWriter(const ScreenshotWriter&) = delete;
  ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

  // Queues `frame` to be written to `file`; the writer holds the frame until it is written. Waits
  // while a few frames are already queued, so a fast script does not pile up screens in memory.
  void Write(std::filesystem::path file, std::shared_ptr<const ScreenFrame> frame, int tag);
  // Waits for every write queued so far; the ones that failed since the last call, in queue order.
  std::vector<Failure> Finish();
  // Whether a write has failed that Finish has not handed over yet; does not wait.
  bool HasFailure() const { return failed_.load(std::memory_order_acquire); }

 private:
  struct Job {
    std::filesystem::path file;
    std::shared_ptr<const ScreenFrame> frame;
    int tag = 0;
  };
  void Loop();
  static void Encode(const Job& job, std::vector<Failure>& failures);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queue_;
  bool busy_ = false;  // the thread holds a job taken off the queue
  bool stopping_ = false;
  std::vector<Failure> failures_;
  std::atomic<bool> failed_{false};
  std::thread thread_;  // started by the first write: most runs take no screenshot
};

}  // namespace Brennik::Platform
