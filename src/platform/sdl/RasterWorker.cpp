/*
 * Moves each job from queue_ through Run to done_, with one mutex guarding the queue, the results
 * and the running key. Submit wakes the thread in Loop, which decodes with the mutex released, and
 * TakeDone swaps the finished results out. Claim looks for a key in those same places in order:
 * still queued, being decoded, done. Under Emscripten no thread exists, so TakeDone itself runs a
 * job.
 */
#include "platform/sdl/RasterWorker.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>

namespace Brennik::Platform {
namespace {
std::atomic<std::size_t> decoded{0};
}  // namespace

RasterWorker::RasterWorker() {
#ifndef __EMSCRIPTEN__
  thread_ = std::thread([this] { Loop(); });
#endif
}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    // Jobs not started are dropped, but one being decoded runs to its end before join returns,
    // because Loop looks at stop_ only between jobs.
    queue_.clear();
  }
  wake_.notify_all();
#ifndef __EMSCRIPTEN__
  thread_.join();
#endif
}

std::size_t RasterWorker::decodes() { return decoded.load(); }

RasterWorker::Result RasterWorker::Run(const Job& job) {
  ++decoded;
  Result r{job.key, nullptr, {}, {}};
  const std::string path = job.file.string();
  if (job.svg) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
      r.error = SDL_GetError();
      return r;
    }
    r.surface.reset(IMG_LoadSizedSVG_RW(rw, job.pixels.x, job.pixels.y));
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the load
    // succeeded.
    SDL_RWclose(rw);
  } else {
    r.surface.reset(IMG_Load(path.c_str()));
  }
  if (!r.surface) {
    r.error = IMG_GetError();
    return r;
  }
  if (job.pack) {
    // An empty pack counts as a failed job: the surface is freed too, so the result carries an
    // error and no pixels.
    r.packed = PackedPixels::Pack(*r.surface);
    if (r.packed.empty()) {
      r.error = "cannot keep its pixels: " + std::string(SDL_GetError());
      r.surface.reset();
      return r;
    }
    r.surface.reset();
  }
  return r;
}

void RasterWorker::Submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

std::vector<RasterWorker::Key> RasterWorker::CancelQueued() {
  std::lock_guard lock(mutex_);
  std::vector<Key> dropped;
  for (const auto& job : queue_) dropped.push_back(job.key);
  queue_.clear();
  return dropped;
}

std::vector<RasterWorker::Result> RasterWorker::TakeDone() {
  std::lock_guard lock(mutex_);
#ifdef __EMSCRIPTEN__
  // No thread in the page: one picture per call, so a frame pays for one at most.
  if (!queue_.empty()) {
    done_.push_back(Run(queue_.front()));
    queue_.pop_front();
  }
#endif
  std::vector<Result> out;
  out.swap(done_);
  return out;
}

std::optional<RasterWorker::Result> RasterWorker::Claim(const Key& key) {
  std::unique_lock lock(mutex_);
  auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
  if (queued != queue_.end()) {
    queue_.erase(queued);
    return std::nullopt;
  }
  // An empty runningKey_ differs from every key, so this returns at once unless this very job is
  // being decoded.
  finished_.wait(lock, [&] { return runningKey_ != key; });
  auto done = std::find_if(done_.begin(), done_.end(), [&](const Result& r) { return r.key == key; });
  if (done == done_.end()) return std::nullopt;
  Result r = std::move(*done);
  done_.erase(done);
  return r;
}

std::size_t RasterWorker::busy() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + running_ + done_.size();
}

void RasterWorker::Loop() {
  // Decoding must not take the core the frame runs on away from it.
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    // Set in the same locked stretch that takes the job off the queue; otherwise Claim could find
    // the key nowhere while its decode is under way.
    runningKey_ = job.key;
    lock.unlock();
    Result r = Run(job);
    lock.lock();
    --running_;
    runningKey_.reset();
    done_.push_back(std::move(r));
    finished_.notify_all();
  }
}

}  // namespace Brennik::Platform
