#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <mutex>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/save/KeyValueStore.h"

namespace Brennik::Platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "save.sqlite3";
constexpr const char* kProbeKey = "(write test)";

class SqliteError : public std::runtime_error {
 public:
  SqliteError(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
  // The file holds something other than a sound store of ours: not a database, a damaged one, or
  // one whose kv table has other columns. Such a file is moved aside; other failures (rights,
  // disk, a lock) are reported, since moving the file would not help.
  bool brokenFile() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
  }

 private:
  int code_;
};

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); rc != SQLITE_OK)
      throw SqliteError(std::string("cannot prepare \"") + sql + "\": " + sqlite3_errmsg(db), rc);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, const std::string& text) {
    if (int rc = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        rc != SQLITE_OK)
      Fail("bind", rc);
  }
  // True while a row is ready.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail("step", rc);
  }
  std::string Text(int column) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  // Resets after every use, so no statement keeps a read transaction open.
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  [[noreturn]] void Fail(const char* what, int rc) {
    const std::string message = std::string("save store ") + what + " failed: " + sqlite3_errmsg(db_);
    Reset();
    throw SqliteError(message, rc);
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

struct ResetGuard {
  Statement& s;
  ~ResetGuard() { s.Reset(); }
};

class Connection {
 public:
  explicit Connection(const fs::path& file) {
    const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
      sqlite3_close(db_);
      throw SqliteError("cannot open " + file.string() + ": " + message, rc);
    }
  }
  ~Connection() { sqlite3_close(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// One row, one text column: the answer of a pragma.
std::string Pragma(sqlite3* db, const char* sql) {
  Statement s(db, sql);
  ResetGuard g{s};
  return s.Step() ? s.Text(0) : std::string();
}

// The store in one SQLite file: table kv(key, value), WAL journal, full sync, one transaction for
// every save, statements prepared once with bound parameters.
class SqliteStore final : public KeyValueStore {
 public:
  explicit SqliteStore(const fs::path& file)
      : connection_(file),
        db_(connection_.get()),
        setUp_(SetUp(db_)),
        select_(db_, "SELECT value FROM kv WHERE key = ?1"),
        exists_(db_, "SELECT 1 FROM kv WHERE key = ?1"),
        upsert_(db_, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
        delete_(db_, "DELETE FROM kv WHERE key = ?1"),
        begin_(db_, "BEGIN IMMEDIATE"),
        commit_(db_, "COMMIT"),
        rollback_(db_, "ROLLBACK") {}

  bool CanSave() override {
    std::lock_guard lock(mutex_);
    if (sqlite3_db_readonly(db_, "main") == 1) return false;
    // A trial write, rolled back: a file or folder the game may not write fails here, not at
    // the first save.
    bool ok = true;
    try {
      ResetGuard b{begin_};
      begin_.Step();
    } catch (const std::exception&) {
      return false;
    }
    try {
      ResetGuard g{upsert_};
      upsert_.Bind(1, kProbeKey);
      upsert_.Bind(2, "0");
      upsert_.Step();
    } catch (const std::exception&) {
      ok = false;
    }
    try {
      ResetGuard r{rollback_};
      rollback_.Step();
    } catch (const std::exception&) {
    }
    return ok;
  }

  bool HasKey(const std::string& key) override {
    std::lock_guard lock(mutex_);
    ResetGuard g{exists_};
    exists_.Bind(1, key);
    return exists_.Step();
  }
  std::optional<std::string> LoadText(const std::string& key) override {
    std::lock_guard lock(mutex_);
    ResetGuard g{select_};
    select_.Bind(1, key);
    if (!select_.Step()) return std::nullopt;
    return select_.Text(0);
  }
  void SaveText(const std::string& key, const std::string& json) override {
    std::lock_guard lock(mutex_);
    InTransaction([&] {
      ResetGuard g{upsert_};
      upsert_.Bind(1, key);
      upsert_.Bind(2, json);
      upsert_.Step();
    });
  }
  void DeleteKey(const std::string& key) override {
    std::lock_guard lock(mutex_);
    InTransaction([&] {
      ResetGuard g{delete_};
      delete_.Bind(1, key);
      delete_.Step();
    });
  }

 private:
  static bool SetUp(sqlite3* db) {
    sqlite3_busy_timeout(db, 5000);
    // The first read of the file: a file that is no database fails here.
    if (const auto mode = Pragma(db, "PRAGMA journal_mode=WAL"); mode != "wal")
      throw std::runtime_error("the save store cannot use a WAL journal (journal mode \"" + mode + "\")");
    Pragma(db, "PRAGMA synchronous=FULL");
    if (const auto check = Pragma(db, "PRAGMA quick_check"); check != "ok")
      throw SqliteError("the save store is damaged: " + check, SQLITE_CORRUPT);
    Statement create(db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    ResetGuard g{create};
    create.Step();
    return true;
  }

  template <class F>
  void InTransaction(F&& body) {
    {
      ResetGuard g{begin_};
      begin_.Step();
    }
    try {
      body();
      ResetGuard g{commit_};
      commit_.Step();
    } catch (...) {
      ResetGuard g{rollback_};
      try {
        rollback_.Step();
      } catch (const std::exception&) {
        // The failed commit may already have ended the transaction.
      }
      throw;
    }
  }

  std::mutex mutex_;
  Connection connection_;
  sqlite3* db_;
  bool setUp_;  // the pragmas and the table, before the statements below are prepared
  Statement select_, exists_, upsert_, delete_, begin_, commit_, rollback_;
};

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%SZ", &tm);
  return buffer;
}

// Moves the file aside as <file>.broken-<time>. Its journal files went with the failed connection:
// SQLite removes them when it closes.
fs::path MoveAside(const fs::path& file) {
  const std::string stamp = UtcStamp();
  fs::path target = file.string() + ".broken-" + stamp;
  for (int n = 2; fs::exists(target); ++n) target = file.string() + ".broken-" + stamp + "-" + std::to_string(n);
  fs::rename(file, target);
  return target;
}

}  // namespace

std::shared_ptr<KeyValueStore> OpenSqliteStore(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw std::runtime_error("cannot create the save folder " + folder.string() + ": " + ec.message());
  const fs::path file = folder / kFileName;
  try {
    return std::make_shared<SqliteStore>(file);
  } catch (const SqliteError& e) {
    if (!e.brokenFile() || !fs::exists(file)) throw;
    const fs::path aside = MoveAside(file);
    Debug::LogWarning("The save store " + file.string() + " could not be opened (" + e.what() + "); it was moved to " +
                      aside.string() + " and a new store was started.");
  }
  return std::make_shared<SqliteStore>(file);
}

}  // namespace Brennik::Platform
