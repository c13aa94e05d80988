#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <memory>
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
  // The file or its folder may only be read: the journal cannot be set up or opened.
  bool readOnly() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN;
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

// A file: URI of `file` with every byte but the unreserved ones and '/' percent-encoded, so no
// character of the path ('?', '#', '%') can add a parameter or cut the path short.
std::string ImmutableUri(const fs::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : fs::absolute(file).string()) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~' || c == '/') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  return uri + "?immutable=1";
}

class Connection {
 public:
  enum class Mode {
    kWrite,      // created when absent
    kRead,       // the file as it is, its WAL journal included
    kImmutable,  // no journal, no lock: for a folder where not even the journal's index can be made
  };
  Connection(const fs::path& file, Mode mode) {
    const int rc =
        mode == Mode::kWrite ? sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        : mode == Mode::kRead
            ? sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr)
            : sqlite3_open_v2(ImmutableUri(file).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
      const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
      sqlite3_close(db_);
      throw SqliteError("cannot open " + file.string() + ": " + message, rc);
    }
    sqlite3_busy_timeout(db_, 5000);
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

void Run(sqlite3* db, const char* sql) {
  Statement s(db, sql);
  ResetGuard g{s};
  s.Step();
}

// The whole check, not the quick one: a key index out of step with the rows passes that, and
// the store then misses keys or fails as "malformed" at a later read (at start, say).
void CheckSound(sqlite3* db) {
  if (const auto check = Pragma(db, "PRAGMA integrity_check"); check != "ok")
    throw SqliteError("the save store is damaged: " + check, SQLITE_CORRUPT);
}

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)";

// A connection that may only read: the file as it is where its journal can be read, else the file
// alone. A store without the kv table reads as empty, from a table that lives with the connection.
std::unique_ptr<Connection> OpenToRead(const fs::path& file) {
  auto connection = std::make_unique<Connection>(file, Connection::Mode::kRead);
  try {
    CheckSound(connection->get());
  } catch (const SqliteError& e) {
    if (!e.readOnly()) throw;
    connection.reset();
    connection = std::make_unique<Connection>(file, Connection::Mode::kImmutable);
    CheckSound(connection->get());
  }
  sqlite3* db = connection->get();
  Statement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'kv'");
  ResetGuard g{table};
  if (!table.Step()) Run(db, "CREATE TEMP TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  return connection;
}

struct Opened {
  std::unique_ptr<Connection> connection;
  bool readOnly = false;
};

// The file, set up for saving: WAL journal, synced at checkpoints. Where the file or its folder may only be
// read, a connection that reads it; `readOnly` is set before that one is tried, so a failure of it
// is known as one of a file that may only be read.
Opened Open(const fs::path& file, bool& readOnly) {
  std::unique_ptr<Connection> connection;
  try {
    connection = std::make_unique<Connection>(file, Connection::Mode::kWrite);
  } catch (const SqliteError& e) {
    // No file in a folder that may only be read, say: the file cannot be made, nor opened to write.
    if (!e.readOnly()) throw;
    readOnly = true;
    return {OpenToRead(file), true};
  }
  sqlite3* db = connection->get();
  readOnly = sqlite3_db_readonly(db, "main") == 1;
  if (!readOnly) {
    try {
      // The first read of the file: a file that is no database fails here.
      if (const auto mode = Pragma(db, "PRAGMA journal_mode=WAL"); mode != "wal")
        throw std::runtime_error("the save store cannot use a WAL journal (journal mode \"" + mode + "\")");
    } catch (const SqliteError& e) {
      if (!e.readOnly()) throw;
      readOnly = true;
    }
  }
  if (readOnly) {
    connection.reset();
    return {OpenToRead(file), true};
  }
  // A commit is in the journal, and so survives the process being killed, as soon as it returns;
  // only a loss of power may take back the last ones (never half of one). Syncing every commit
  // made the saves of a busy frame wait for the disk.
  Pragma(db, "PRAGMA synchronous=NORMAL");
  CheckSound(db);
  Run(db, kCreateTable);
  return {std::move(connection), false};
}

// The store in one SQLite file: table kv(key, value), WAL journal synced at checkpoints, one
// transaction for every save, statements prepared once with bound parameters.
class SqliteStore final : public KeyValueStore {
 public:
  explicit SqliteStore(Opened opened)
      : connection_(std::move(opened.connection)),
        readOnly_(opened.readOnly),
        db_(connection_->get()),
        select_(db_, "SELECT value FROM kv WHERE key = ?1"),
        exists_(db_, "SELECT 1 FROM kv WHERE key = ?1"),
        upsert_(db_, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
        delete_(db_, "DELETE FROM kv WHERE key = ?1"),
        begin_(db_, "BEGIN IMMEDIATE"),
        commit_(db_, "COMMIT"),
        rollback_(db_, "ROLLBACK") {}

  bool CanSave() override {
    std::lock_guard lock(mutex_);
    if (readOnly_ || sqlite3_db_readonly(db_, "main") == 1) return false;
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
    RefuseIfReadOnly();
    InTransaction([&] {
      ResetGuard g{upsert_};
      upsert_.Bind(1, key);
      upsert_.Bind(2, json);
      upsert_.Step();
    });
  }
  void DeleteKey(const std::string& key) override {
    std::lock_guard lock(mutex_);
    RefuseIfReadOnly();
    InTransaction([&] {
      ResetGuard g{delete_};
      delete_.Bind(1, key);
      delete_.Step();
    });
  }

 private:
  // A store opened to read may hold its kv table with the connection: a save there would seem to
  // work and be lost.
  void RefuseIfReadOnly() const {
    if (readOnly_) throw SqliteError("the save store may only be read", SQLITE_READONLY);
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
  std::unique_ptr<Connection> connection_;
  bool readOnly_;
  sqlite3* db_;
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

// A store for this run only: the player plays on, CanSave() is false so they are told.
std::shared_ptr<KeyValueStore> NotKept(const std::string& why) {
  Debug::LogWarning(why + "; progress is kept for this run only.");
  return NewMemoryStore(false);
}

}  // namespace

std::shared_ptr<KeyValueStore> OpenSqliteStore(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return NotKept("cannot create the save folder " + folder.string() + ": " + ec.message());
  const fs::path file = folder / kFileName;
  bool readOnly = false;
  try {
    return std::make_shared<SqliteStore>(Open(file, readOnly));
  } catch (const SqliteError& e) {
    // A file the game may only read is never moved aside: it is not the game's to replace.
    if (readOnly) return NotKept("the save store " + file.string() + " cannot be read (" + e.what() + ")");
    if (!e.brokenFile() || !fs::exists(file)) throw;
    fs::path aside;
    try {
      aside = MoveAside(file);
    } catch (const fs::filesystem_error& m) {
      return NotKept("the save store " + file.string() + " cannot be opened (" + e.what() + ") nor moved aside (" +
                     m.code().message() + ")");
    }
    Debug::LogWarning("The save store " + file.string() + " could not be opened (" + e.what() + "); it was moved to " +
                      aside.string() + " and a new store was started.");
  }
  return std::make_shared<SqliteStore>(Open(file, readOnly));
}

}  // namespace Brennik::Platform
