/*
 * Tests the SQLite store through the file it leaves on disk: what persists, the table format, what
 * happens to a file that cannot be used, and what survives a killed process. Tests write or damage
 * save.sqlite3 directly, open the store on the folder, then look at its values, the files beside
 * it and the captured log. A store must be closed, by leaving its block or by reset, before a test
 * reopens the folder to prove that values were persisted.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "platform/save/KeyValueStore.h"
#include "support/LogCapture.h"

using namespace Brennik::Platform;
using Brennik::Testing::Progress;
namespace fs = std::filesystem;

namespace {

class SqliteStoreTest : public Brennik::Testing::TempFolderTest {
 protected:
  fs::path file() const { return folder / "save.sqlite3"; }
  // Finds the files the store has set aside, by the prefix it puts before the rest of their name.
  std::vector<fs::path> BrokenFiles() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().filename().string().starts_with("save.sqlite3.broken-")) out.push_back(e.path());
    return out;
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Write(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
  }
  // One answer of a query on the file, read outside the store.
  std::string Query(const char* sql) const {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // Stays in place when the SQL fails or returns nothing, so a failed comparison shows that
    // there was no answer.
    std::string out = "<no row>";
    // The text belongs to the statement and is gone after finalize, so it is copied into out
    // first.
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // Finalize comes before close, because sqlite3_close refuses a connection that still has
    // statements.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  }
};

TEST_F(SqliteStoreTest, ValuesPersistAfterTheStoreIsClosedAndReopened) {
  fs::path nested = folder / "a" / "b";
  {
    auto store = OpenSqliteStore(nested);  // the folder is created
    store->SaveBool("doWatchHowto", true);
    store->SaveIntList("hintReleaseStates", {0, 1, 1});
    OrderedDict<Progress, int> states;
    states.Add(Progress::doGetMilk, 2);
    store->SaveDict("AllStates", states);
  }
  auto store = OpenSqliteStore(nested);
  EXPECT_TRUE(store->LoadBool("doWatchHowto"));
  EXPECT_EQ(store->LoadIntList("hintReleaseStates"), (std::vector<int>{0, 1, 1}));
  EXPECT_EQ((store->LoadDict<Progress, int>("AllStates").at(Progress::doGetMilk)), 2);
}

TEST_F(SqliteStoreTest, TheFileIsOneKeyValueTableOfJsonTextInWalMode) {
  {
    auto store = OpenSqliteStore(folder);
    OrderedDict<Progress, int> states;
    states.Add(Progress::NoSet, 0);
    states.Add(Progress::doGetMilk, 1);
    store->SaveDict("AllStates", states);
  }
  // WAL mode is recorded in the database file, so a new connection sees it after the store has
  // closed.
  EXPECT_EQ(Query("PRAGMA journal_mode"), "wal");
  // SQLite keeps the text of the CREATE statement, so this pins the exact wording of the schema.
  EXPECT_EQ(Query("SELECT sql FROM sqlite_master WHERE name = 'kv'"),
            "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  EXPECT_EQ(Query("SELECT value FROM kv WHERE key = 'AllStates'"), R"({"NoSet":0,"doGetMilk":1})");
}

// Holds a function rather than the bytes, so a file's content is made when its test runs and not
// when the tests are registered.
struct BrokenFile {
  const char* name;
  std::string (*bytes)();
};

class SqliteBrokenFile : public SqliteStoreTest, public ::testing::WithParamInterface<BrokenFile> {};

// Runs for each kind of broken file. The store must open empty and usable, keep the old bytes
// under another name, and log exactly one warning that gives that name.
TEST_P(SqliteBrokenFile, IsMovedAsideWithAWarningAndANewStoreStarts) {
  const std::string bytes = GetParam().bytes();
  Write(file(), bytes);
  Write(folder / "save.sqlite3-wal", "stale journal");  // must not leak into the new store
  Brennik::Testing::LogCapture log;
  auto store = OpenSqliteStore(folder);

  EXPECT_FALSE(store->HasKey("AllStates"));
  store->SaveBool("doWatchHowto", true);
  EXPECT_TRUE(store->LoadBool("doWatchHowto"));

  const auto aside = BrokenFiles();
  // Asserted, since the lines below index the first entry.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Read(aside[0]), bytes);  // kept as it was, for a person to look at
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
  EXPECT_NE(log.lines()[0].text.find(aside[0].filename().string()), std::string::npos) << log.lines()[0].text;

  store.reset();
  EXPECT_TRUE(OpenSqliteStore(folder)->LoadBool("doWatchHowto"));  // the new store is a sound one
  // Still one: reopening the new store moved nothing else aside.
  EXPECT_EQ(BrokenFiles().size(), 1u);
}

std::string SqliteHeaderThenGarbage() {
  // The length is given because the 16-byte SQLite signature ends in a zero byte, where a plain
  // string constructor would stop. With a valid signature and garbage after it, looking at the
  // signature alone cannot find the damage.
  std::string s("SQLite format 3\0", 16);
  s += std::string(4096, '\x5a');
  return s;
}

// A store of ours whose key index lacks a row: added while the schema hid the index. The quick
// check passes it; lookups then miss the key and counts are wrong.
std::string IndexOutOfStepWithItsRows() {
  // The process id keeps test processes running side by side from sharing the scratch file.
  const fs::path scratch = fs::temp_directory_path() / ("moocafe-index-" + std::to_string(getpid()) + ".sqlite3");
  fs::remove(scratch);
  // Each step on a connection of its own, so that it reads the schema the step before left.
  auto run = [&](const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(scratch.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
  };
  auto ask = [&](const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(scratch.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  };
  run("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL); INSERT INTO kv VALUES('doWatchHowto', 'true')");
  // SQLite makes this index itself for the TEXT PRIMARY KEY. Its root page number is kept so that
  // the index entry can be put back later.
  const std::string root = ask("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_kv_1'");
  // Edits only the schema table: kv loses its primary key and the index its entry, while the index
  // pages stay in the file with the one key 'doWatchHowto'.
  run("PRAGMA writable_schema = ON;"
      "UPDATE sqlite_master SET sql = 'CREATE TABLE kv(key TEXT, value TEXT NOT NULL)' WHERE name = 'kv';"
      "DELETE FROM sqlite_master WHERE name = 'sqlite_autoindex_kv_1'");
  // This connection knows of no index, so the insert adds 'AllStates' to the table alone. Putting
  // the old schema back then leaves two rows in the table and one key in the index.
  run("INSERT INTO kv VALUES('AllStates', '{}'); PRAGMA writable_schema = ON;"
      "UPDATE sqlite_master SET sql = 'CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)' WHERE name = 'kv';"
      "INSERT INTO sqlite_master VALUES('index', 'sqlite_autoindex_kv_1', 'kv', " +
      root + ", NULL)");
  // quick_check does not compare index content with the table, while integrity_check does. The
  // pair proves the file has exactly the damage wanted.
  EXPECT_EQ(ask("PRAGMA quick_check"), "ok");
  EXPECT_NE(ask("PRAGMA integrity_check"), "ok");
  std::ifstream in(scratch, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  in.close();
  fs::remove(scratch);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SqliteBrokenFile,
                         ::testing::Values(BrokenFile{"Text", [] { return std::string("this is not a database\n"); }},
                                           BrokenFile{"DamagedHeader", SqliteHeaderThenGarbage},
                                           BrokenFile{"IndexOutOfStepWithItsRows", IndexOutOfStepWithItsRows}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file is a sound database, but its kv table has other columns, so it gets the same treatment
// as a damaged one.
TEST_F(SqliteStoreTest, ADatabaseWithAnotherKvTableIsMovedAside) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv(a INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  Brennik::Testing::LogCapture log;
  auto store = OpenSqliteStore(folder);
  store->SaveBool("a", true);
  EXPECT_TRUE(store->LoadBool("a"));
  EXPECT_EQ(BrokenFiles().size(), 1u);
  EXPECT_EQ(log.lines().size(), 1u);
}

// A child saves in a loop, each value a list whose entries all hold the loop count, and is killed
// at a varying moment. Every value read back must be one whole save.
TEST_F(SqliteStoreTest, AProcessKilledWhileSavingLeavesWholeEarlierSaves) {
  constexpr int kEntries = 63;
  int lastSeen = 0;
  for (int round = 0; round < 6; ++round) {
    // The child reports through this pipe once it has saved six times, so the kill lands among
    // running saves and not during start-up.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      try {
        auto store = OpenSqliteStore(folder);
        // Goes on from the count the earlier round left, so values keep growing from round to
        // round.
        int n = store->HasKey("list") ? store->LoadIntList("list").at(0) : 0;
        for (int saves = 0;; ++saves) {
          ++n;
          store->SaveIntList("list", std::vector<int>(kEntries, n));
          OrderedDict<Progress, int> states;
          for (const auto& m : Members<Progress>()) states.Add(m.value, n);
          store->SaveDict("states", states);
          if (saves == 5) (void)!write(ready[1], "r", 1);
        }
      } catch (...) {
        // Leaves at once, so the forked copy never returns into the test framework. Otherwise the
        // loop ends only by the kill.
        _exit(3);
      }
    }
    // With the parent's write end closed, read returns 0 if the child dies early, where it would
    // otherwise wait forever.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1) << "the child failed before saving";
    close(ready[0]);
    // From 1 ms in the first round to 14.5 ms in the sixth, to hit different points of a save.
    usleep(static_cast<useconds_t>(1000 + round * 2700));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its file locks with it, before opening the store
    // here.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";

    auto store = OpenSqliteStore(folder);
    const auto list = store->LoadIntList("list");
    ASSERT_EQ(list.size(), static_cast<std::size_t>(kEntries));
    for (int v : list) ASSERT_EQ(v, list[0]) << "a torn list in round " << round;
    const auto states = store->LoadDict<Progress, int>("states");
    ASSERT_EQ(states.Count(), Members<Progress>().size());
    for (const auto& [k, v] : states) ASSERT_EQ(v, states.begin()->second) << "torn states in round " << round;
    // Saves land in order: the states were saved after the list of the same count.
    EXPECT_TRUE(states.begin()->second == list[0] || states.begin()->second == list[0] - 1);
    EXPECT_GT(list[0], lastSeen);  // the earlier rounds' saves are still there, and later ones came
    lastSeen = list[0];
  }
}

}  // namespace
