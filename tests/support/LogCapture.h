#pragma once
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

  const std::vector<Line>& lines() const { return lines_; }
  std::vector<std::string> texts() const;
  bool Contains(const std::string& part) const;
  int Count(const std::string& part) const;
  void Clear() { lines_.clear(); }

 private:
  int sink_;
  std::vector<Line> lines_;
};

}  // namespace Brennik::Testing
