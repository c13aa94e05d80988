// Kills the real binary with SIGKILL at random moments of random play (saves in flight, scenes and
// states changing) and checks what it left: a store that passes SQLite's integrity check, whole
// values, progress as of the frame the kill cut short, and a next start with no damage message.
// MOOCAFE_KILLS sets the number of kills (default 5; CI runs 50), MOOCAFE_KILL_SEED the first seed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "game/GameComponents.h"
#include "platform/app/Application.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/save/KeyValueStore.h"
#include "state/StateManager.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;
using namespace Brennik;
using namespace Brennik::Platform;
using Brennik::Testing::FreshDir;
using Brennik::Testing::RunGame;

namespace {

constexpr const char* kAllStates = "AllStates";

// A setting that is not a positive whole number is refused: zero kills would pass while
// checking nothing.
int EnvCount(const char* name, int fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  int n = 0;
  const char* end = v + std::strlen(v);
  const auto [ptr, ec] = std::from_chars(v, end, n);
  if (ec != std::errc{} || ptr != end || n < 1)
    throw std::invalid_argument(std::string(name) + "=\"" + v + "\" is not a positive whole number");
  return n;
}

// Starts the binary with its output thrown away.
pid_t Spawn(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> argv{const_cast<char*>(MOOCAFE_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(MOOCAFE_BINARY, argv.data());
    _exit(127);
  }
  return pid;
}

// What the killed run's store holds, read as the next start would open it (a hot journal is
// rolled back by that open).
struct StoreContents {
  std::string integrity = "no file";
  std::vector<std::pair<std::string, std::string>> rows;
};

StoreContents ReadStore(const fs::path& file) {
  StoreContents out;
  if (!fs::exists(file)) return out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    out.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    return out;
  }
  auto each = [&](const char* sql, auto&& row) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
    while (sqlite3_step(st) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
    return true;
  };
  auto text = [](sqlite3_stmt* st, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? std::string(p) : std::string();
  };
  out.integrity.clear();
  each("PRAGMA integrity_check", [&](sqlite3_stmt* st) { out.integrity += text(st, 0); });
  // A store killed before its table was made holds no table yet.
  each("SELECT key, value FROM kv", [&](sqlite3_stmt* st) { out.rows.emplace_back(text(st, 0), text(st, 1)); });
  sqlite3_close(db);
  return out;
}

std::optional<nlohmann::json> Value(const StoreContents& s, const std::string& key) {
  for (const auto& [k, v] : s.rows)
    if (k == key) return nlohmann::json::parse(v, nullptr, false);
  return std::nullopt;
}

// The game's store in memory, keeping every value saved under AllStates while recording.
class RecordingStore : public KeyValueStore {
 public:
  bool HasKey(const std::string& key) override { return inner_->HasKey(key); }
  std::optional<std::string> LoadText(const std::string& key) override { return inner_->LoadText(key); }
  void SaveText(const std::string& key, const std::string& json) override {
    if (recording && key == kAllStates) saved.push_back(nlohmann::json::parse(json));
    inner_->SaveText(key, json);
  }
  void DeleteKey(const std::string& key) override { inner_->DeleteKey(key); }
  std::optional<nlohmann::json> Current() {
    auto t = inner_->LoadText(kAllStates);
    if (!t) return std::nullopt;
    return nlohmann::json::parse(*t);
  }

  bool recording = false;
  std::vector<nlohmann::json> saved;

 private:
  std::shared_ptr<KeyValueStore> inner_ = NewMemoryStore();
};

// The progress in memory, encoded as the game saves it; nullopt outside the main game.
std::optional<nlohmann::json> LiveStates() {
  auto* manager = Scripts::State::StateManager::Instance();
  if (!manager) return std::nullopt;
  auto scratch = NewMemoryStore();
  scratch->SaveDict(kAllStates, manager->allStates.Values());
  return nlohmann::json::parse(*scratch->LoadText(kAllStates));
}

// The lines the killed soak had started: every line it wrote whole. The last may have been cut
// short by the kill.
std::vector<std::string> StartedLines(const fs::path& script) {
  std::ifstream in(script, std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> lines;
  for (std::size_t at = 0, nl; (nl = all.find('\n', at)) != std::string::npos; at = nl + 1)
    lines.push_back(all.substr(at, nl - at));
  return lines;
}

struct Replay {
  std::vector<nlohmann::json> allowed;  // what the store may hold after the kill
  std::string stale;                    // a line after which the store lagged the progress
};

// Plays the same lines in this process (the run is reproducible): after each finished line the
// store must hold the progress in memory; during the last one, whatever it held before and every
// value saved while it ran are what a kill may leave.
Replay ReplayLines(HeadlessBackend& backend, const std::vector<std::string>& lines) {
  Replay out;
  auto store = std::make_shared<RecordingStore>();
  AppOptions options;
  options.assets = MOOCAFE_ASSETS_DIR;
  options.store = store;
  options.registerComponents = Scripts::RegisterGameComponents;
  Application app(backend, options);
  ScriptCommands commands;
  RegisterPlatformScriptCommands(commands);
  Scripts::RegisterGameScriptCommands(commands);
  ScriptRunner runner(app, commands, {});
  app.Start();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool last = i + 1 == lines.size();
    if (last) {
      if (auto now = store->Current()) out.allowed.push_back(*now);
      store->recording = true;
    }
    runner.RunLine(lines[i]);
    if (!last && out.stale.empty()) {
      const auto live = LiveStates();
      if (live && store->Current() != live) out.stale = "line " + std::to_string(i + 1) + " \"" + lines[i] + "\"";
    }
  }
  out.allowed.insert(out.allowed.end(), store->saved.begin(), store->saved.end());
  app.Quit();
  return out;
}

}  // namespace

TEST(Kill, KilledAtRandomMomentsTheStoreIsWholeCurrentAndStartsClean) {
  int kills = 0, firstSeed = 0;
  try {
    kills = EnvCount("MOOCAFE_KILLS", 5);
    firstSeed = EnvCount("MOOCAFE_KILL_SEED", 1);
  } catch (const std::invalid_argument& e) {
    FAIL() << e.what();
  }
  std::mt19937 random(static_cast<unsigned>(firstSeed));
  HeadlessBackend backend;
  int cut = 0;
  for (int k = 0; k < kills; ++k) {
    const int seed = firstSeed + k;
    const auto dir = FreshDir("kill-" + std::to_string(seed));
    const auto save = dir / "save";
    const auto script = dir / "played.play";
    const int afterMs = std::uniform_int_distribution<int>(30, 1500)(random);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", killed after " + std::to_string(afterMs) +
                 " ms: " + script.string());

    const pid_t pid = Spawn({"--headless", "--soak", "1000000", "--seed", std::to_string(seed), "--save-dir",
                             save.string(), "--soak-script", script.string()});
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the soak ended before the kill";
    ++cut;

    const auto contents = ReadStore(save / "save.sqlite3");
    if (contents.integrity != "no file") {
      EXPECT_EQ(contents.integrity, "ok");
    }
    for (const auto& [key, value] : contents.rows)
      EXPECT_FALSE(nlohmann::json::parse(value, nullptr, false).is_discarded()) << key << " holds " << value;

    const auto lines = StartedLines(script);
    const Replay replay = ReplayLines(backend, lines);
    EXPECT_EQ(replay.stale, "") << "the store lagged the progress after that line";
    if (auto stored = Value(contents, kAllStates)) {
      bool known = false;
      for (const auto& a : replay.allowed) known = known || a == *stored;
      EXPECT_TRUE(known) << "AllStates after the kill is no value the run had saved at "
                         << (lines.empty() ? "its start" : "\"" + lines.back() + "\"") << ": " << stored->dump();
    }

    // The next start reads it clean (the soak fails on a damage message or a warning).
    auto next = RunGame("--headless --soak 1 --seed 1 --scene MainGame --save-dir " + save.string() +
                        " --soak-script " + (dir / "next.play").string());
    EXPECT_EQ(next.code, 0) << next.output;
    if (!HasFailure()) fs::remove_all(dir);
  }
  EXPECT_EQ(cut, kills);
}
