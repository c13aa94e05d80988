#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Brennik::Platform {

enum class LogLevel { Info, Warning, Error };

// The one debug log: every call writes one line to every sink. Sinks are added by the app and by
// tests; the log itself keeps nothing.
class Debug {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  // Once it returns the sink runs on no other thread and is never called again, so its owner may
  // go. A sink may remove itself.
  static void RemoveSink(int id);
};

std::string_view LevelName(LogLevel level);

}  // namespace Brennik::Platform
