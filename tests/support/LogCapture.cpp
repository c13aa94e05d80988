/*
 * Adds a sink to the platform's debug log that appends lines under a mutex; the queries read the
 * stored lines under the same mutex.
 */
#include "support/LogCapture.h"

namespace Brennik::Testing {

LogCapture::LogCapture() {
  sink_ = Platform::Debug::AddSink([this](Platform::LogLevel level, const std::string& text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, text});
  });
}

// The sink's lambda holds `this`, so it is removed before the members it writes to are destroyed.
LogCapture::~LogCapture() { Platform::Debug::RemoveSink(sink_); }

std::vector<LogCapture::Line> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

std::vector<std::string> LogCapture::texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (auto& l : lines_) out.push_back(l.text);
  return out;
}

// Takes no lock here: Count locks the mutex, which is not recursive.
bool LogCapture::Contains(const std::string& part) const { return Count(part) > 0; }

// Counts lines, not occurrences: a line with `part` in it twice adds one.
int LogCapture::Count(const std::string& part) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& l : lines_)
    if (l.text.find(part) != std::string::npos) ++n;
  return n;
}

}  // namespace Brennik::Testing
