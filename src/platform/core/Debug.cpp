#include "platform/core/Debug.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace Brennik::Platform {
namespace {

struct SinkEntry {
  int id;
  Debug::Sink sink;
  int running = 0;  // calls in progress, on any thread
  bool removed = false;
};

struct Sinks {
  std::mutex mutex;
  std::condition_variable idle;
  std::vector<std::shared_ptr<SinkEntry>> list;
  int nextId = 1;
};

Sinks& sinks() {
  static Sinks s;
  return s;
}

// The sinks this thread is inside of: a sink may log or remove itself without waiting for itself.
thread_local std::vector<const SinkEntry*> t_running;

// One call of a sink that was still added when its turn came; RemoveSink waits for it.
class SinkCall {
 public:
  explicit SinkCall(SinkEntry& e) : e_(e) { t_running.push_back(&e_); }
  ~SinkCall() {
    t_running.pop_back();
    std::lock_guard lock(sinks().mutex);
    --e_.running;
    sinks().idle.notify_all();
  }
  SinkCall(const SinkCall&) = delete;
  SinkCall& operator=(const SinkCall&) = delete;

 private:
  SinkEntry& e_;
};

}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
  // Log lines may come from an SDK's worker thread: sinks are called outside the lock, each one
  // counted as running, so that RemoveSink can wait for it before its owner goes.
  std::vector<std::shared_ptr<SinkEntry>> copy;
  {
    std::lock_guard lock(sinks().mutex);
    copy = sinks().list;
  }
  const std::string line(message);
  for (auto& e : copy) {
    {
      std::lock_guard lock(sinks().mutex);
      if (e->removed) continue;
      ++e->running;
    }
    SinkCall call(*e);
    e->sink(level, line);
  }
}

int Debug::AddSink(Sink sink) {
  std::lock_guard lock(sinks().mutex);
  const int id = sinks().nextId++;
  sinks().list.push_back(std::make_shared<SinkEntry>(SinkEntry{id, std::move(sink)}));
  return id;
}

void Debug::RemoveSink(int id) {
  std::unique_lock lock(sinks().mutex);
  auto& list = sinks().list;
  auto it = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->id == id; });
  if (it == list.end()) return;
  std::shared_ptr<SinkEntry> e = *it;
  list.erase(it);
  e->removed = true;
  // Calls on other threads end first; this thread's own (a sink removing itself) cannot.
  const auto own = std::count(t_running.begin(), t_running.end(), e.get());
  sinks().idle.wait(lock, [&] { return e->running <= own; });
}

std::string_view LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

}  // namespace Brennik::Platform
