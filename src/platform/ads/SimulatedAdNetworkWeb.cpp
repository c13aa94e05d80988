#ifdef __EMSCRIPTEN__
// The simulated network in the browser, which runs the game without threads: a job with a delay
// waits for a timer of the page and runs on the main loop between two frames (where a worker's
// answer would have been handed over anyway); a job without one runs before Post returns, as the
// desktop's waits for it.
#include <emscripten.h>

#include <algorithm>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Debug.h"

namespace Brennik::Platform::Ads {
namespace {

void OnTimer(void* data) {
  auto* weak = static_cast<std::weak_ptr<SimulatedAdNetwork>*>(data);
  if (auto net = weak->lock()) net->WaitIdle();
  delete weak;
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork() = default;
SimulatedAdNetwork::~SimulatedAdNetwork() { stop_ = true; }

void SimulatedAdNetwork::Post(double delaySeconds, std::function<void()> job) {
  if (stop_) return;
  const auto due = std::chrono::steady_clock::now() +
                   std::chrono::microseconds(static_cast<long long>(std::max(0.0, delaySeconds) * 1e6));
  jobs_.push_back(Job{due, nextOrder_++, std::move(job), std::make_shared<bool>(false)});
  if (delaySeconds > 0)
    Schedule(delaySeconds);
  else
    RunDue();
}

void SimulatedAdNetwork::Schedule(double delaySeconds) {
  // The timer holds the network weakly: one destroyed meanwhile is simply not called.
  emscripten_async_call(OnTimer, new std::weak_ptr<SimulatedAdNetwork>(weak_from_this()),
                        static_cast<int>(delaySeconds * 1000) + 1);
}

void SimulatedAdNetwork::RunDue() {
  // A job that posts another (running_ > 0) leaves it to this loop, so jobs run one after another.
  if (held_ || running_ > 0) return;
  auto self = shared_from_this();
  while (!stop_ && !held_) {
    const auto now = std::chrono::steady_clock::now();
    auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (next == jobs_.end() || next->due > now) return;
    Job job = std::move(*next);
    jobs_.erase(next);
    ++running_;
    try {
      job.run();
    } catch (const std::exception& e) {
      Debug::LogError(std::string(e.what()) + " (in an ad network callback)");
    }
    --running_;
    *job.done = true;
  }
}

void SimulatedAdNetwork::Hold() { held_ = true; }

void SimulatedAdNetwork::ReleaseHeld() {
  held_ = false;
  RunDue();
}

// Nothing can block here: the jobs that are due run now, the others when their timer fires.
void SimulatedAdNetwork::WaitIdle() { RunDue(); }

void SimulatedAdNetwork::WorkerLoop() {}

}  // namespace Brennik::Platform::Ads
#endif
