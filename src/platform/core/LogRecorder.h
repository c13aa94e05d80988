/*
 * Collects log lines in memory by registering itself as a debug sink for its whole lifetime, with
 * one mutex guarding both writing and reading.
 */
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Debug.h"

namespace Brennik::Platform {

struct LoggedLine {
  LogLevel level;
  std::string text;
};

// Keeps every log line written while it lives (any thread may log).
class LogRecorder {
 public:
  LogRecorder() {
    sink_ = Debug::AddSink([this](LogLevel level, const std::string& text) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, text});
    });
  }
  // RemoveSink waits for calls running on other threads, so none touches the members once they are
  // destroyed.
  ~LogRecorder() { Debug::RemoveSink(sink_); }
  // The sink captures this, so a copy would share the id without receiving lines.
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  // Returns a copy, which stays valid while other threads go on logging.
  std::vector<LoggedLine> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
  }

 private:
  int sink_;
  mutable std::mutex mutex_;
  std::vector<LoggedLine> lines_;
};

}  // namespace Brennik::Platform
