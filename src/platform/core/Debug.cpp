#include "platform/core/Debug.h"

#include <mutex>
#include <vector>

namespace Brennik::Platform {
namespace {

struct Sinks {
  std::mutex mutex;
  std::vector<std::pair<int, Debug::Sink>> list;
  int nextId = 1;
};

Sinks& sinks() {
  static Sinks s;
  return s;
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
  // Log lines may come from an SDK's worker thread: copy the sinks under the lock, call outside it.
  std::vector<std::pair<int, Sink>> copy;
  {
    std::lock_guard lock(sinks().mutex);
    copy = sinks().list;
  }
  const std::string line(message);
  for (auto& [id, sink] : copy) sink(level, line);
}

int Debug::AddSink(Sink sink) {
  std::lock_guard lock(sinks().mutex);
  const int id = sinks().nextId++;
  sinks().list.emplace_back(id, std::move(sink));
  return id;
}

void Debug::RemoveSink(int id) {
  std::lock_guard lock(sinks().mutex);
  std::erase_if(sinks().list, [id](const auto& e) { return e.first == id; });
}

std::string_view LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

}  // namespace Brennik::Platform
