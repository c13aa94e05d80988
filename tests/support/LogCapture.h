#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Debug.h"

namespace Brennik::Testing {

// Collects every log line while it lives.
class LogCapture {
 public:
  struct Line {
    Platform::LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // A copy: lines may arrive from other threads (the ad network's worker) meanwhile.
  std::vector<Line> lines() const;
  std::vector<std::string> texts() const;
  bool Contains(const std::string& part) const;
  int Count(const std::string& part) const;
  void Clear();

 private:
  int sink_;
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace Brennik::Testing
