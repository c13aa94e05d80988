#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/script/ScriptHost.h"

namespace Brennik::Platform {

class Application;
class World;

// A play-script expectation that did not hold: "expected X, got Y". The runner prefixes FILE:LINE.
class ScriptFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  static ScriptFailure Expected(const std::string& expected, const std::string& got) {
    return ScriptFailure("expected " + expected + ", got " + got);
  }
};

// What a command runs with: the app and the runner driving it.
struct ScriptContext {
  Application& app;
  ScriptHost& runner;
  World& world() const;
};

// The play script's commands by name. The runtime registers its own; subsystems add theirs
// (expect-state, expect-selected, ...) without the runtime knowing them.
class ScriptCommands {
 public:
  using Handler = std::function<void(ScriptContext&, const std::vector<std::string>& args)>;
  struct Entry {
    std::string usage;  // "expect-state STATE VALUE"
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;  // SIZE_MAX for any
    bool lastTakesRest = false;  // the last argument is the rest of the line, spaces included
    Handler run;
  };

  void Register(const std::string& name, Entry entry) { commands_[name] = std::move(entry); }
  const Entry* Find(const std::string& name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
  }
  const std::map<std::string, Entry>& all() const { return commands_; }

 private:
  std::map<std::string, Entry> commands_;
};

}  // namespace Brennik::Platform
