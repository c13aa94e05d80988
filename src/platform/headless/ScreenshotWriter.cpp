#include "platform/headless/ScreenshotWriter.h"

#include "platform/sdl/FastPng.h"

namespace Brennik::Platform {
#ifndef __EMSCRIPTEN__
namespace {
// The frame being drawn and these: about 8 MiB at 540x960.
constexpr std::size_t kMaxQueued = 3;
}  // namespace
#endif

ScreenshotWriter::~ScreenshotWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void ScreenshotWriter::Encode(const Job& job, std::vector<Failure>& failures) {
  std::string error;
  const ScreenFrame& f = *job.frame;
  if (!WritePngFast(f.pixels.data(), f.size.x, f.size.y, f.pitch(), job.file, error))
    failures.push_back({job.file, error.empty() ? "unknown error" : error, job.tag});
}

void ScreenshotWriter::Write(std::filesystem::path file, std::shared_ptr<const ScreenFrame> frame, int tag) {
  Job job{std::move(file), std::move(frame), tag};
#ifdef __EMSCRIPTEN__
  // No threads in the browser build: the write is done here, its failure kept the same way.
  std::vector<Failure> failed;
  Encode(job, failed);
  std::lock_guard lock(mutex_);
  for (auto& f : failed) failures_.push_back(std::move(f));
  if (!failures_.empty()) failed_.store(true, std::memory_order_release);
#else
  std::unique_lock lock(mutex_);
  if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  changed_.wait(lock, [this] { return queue_.size() < kMaxQueued; });
  queue_.push_back(std::move(job));
  lock.unlock();
  changed_.notify_all();
#endif
}

void ScreenshotWriter::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing left to write
    Job job = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    changed_.notify_all();  // room in the queue
    std::vector<Failure> failed;
    Encode(job, failed);
    job.frame.reset();  // back to its pool before anyone is told the write is done
    lock.lock();
    busy_ = false;
    for (auto& f : failed) failures_.push_back(std::move(f));
    if (!failures_.empty()) failed_.store(true, std::memory_order_release);
    changed_.notify_all();
  }
}

std::vector<ScreenshotWriter::Failure> ScreenshotWriter::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
  std::vector<Failure> out;
  out.swap(failures_);
  failed_.store(false, std::memory_order_release);
  return out;
}

}  // namespace Brennik::Platform
