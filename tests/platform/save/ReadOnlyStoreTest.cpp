/*
 * Checks how the SQLite store behaves when file permissions or damage keep it from saving. Each
 * case builds a save folder under its own root and takes write permission away, then Observe runs
 * through RunAsAUser and sums up the run in one line of text. That text is compared with one of
 * three expected outcomes: saved values kept, an empty store that refuses saves, or a store in
 * memory. Afterwards the test compares the file with what it held before and looks for files moved
 * aside.
 */
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "SaveFixture.h"
#include "platform/save/KeyValueStore.h"
#include "support/AsAUser.h"

using namespace Brennik::Platform;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
  // A file that cannot be opened gives an empty string, the same as an empty file.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A store as the game leaves it: in WAL mode, closed, with a flag and a list.
void Saved(const fs::path& folder) {
  auto store = OpenSqliteStore(folder);
  store->SaveBool("doWatchHowto", true);
  store->SaveIntList("hintReleaseStates", {0, 1, 1});
}

void Sql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Replaces the whole mode, so the owner keeps only read and execute. A folder needs the execute
// bit for the files in it to be reached.
void ReadOnly(const fs::path& p) { fs::permissions(p, fs::perms::owner_read | fs::perms::owner_exec); }

// What a run sees of the store: its values, whether it can save, what a save does (the value read
// back, or "refused"), and the values of the store opened again after it.
std::string Observe(const fs::path& folder) {
  // Takes the raw stored text, so a list shows as [0,1,1] and a missing key as "absent" without an
  // error.
  auto value = [](KeyValueStore& s, const char* key) { return s.LoadText(key).value_or("absent"); };
  auto store = OpenSqliteStore(folder);
  std::string seen = value(*store, "doWatchHowto") + " " + value(*store, "hintReleaseStates");
  seen += store->CanSave() ? " | can save" : " | cannot save";
  try {
    store->SaveBool("doWatchHowto", false);
    // Read back through the same store, so a store in memory shows the new value here although
    // CanSave said no.
    seen += " | saved " + value(*store, "doWatchHowto");
  } catch (const std::exception&) {
    seen += " | refused";
  }
  // Closes the first store before the second opens, so the second shows what outlived the run.
  store.reset();
  auto again = OpenSqliteStore(folder);
  return seen + " | then " + value(*again, "doWatchHowto") + " " + value(*again, "hintReleaseStates");
}

class ReadOnlyStoreTest : public Brennik::Testing::TempFolderTest {
 protected:
  // Write permission has to come back before the base class removes the folder, since entries
  // cannot be deleted from a read-only folder. The top folder goes first, and each subfolder is
  // opened up before the iterator steps into it.
  void TearDown() override {
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, ec);
    for (auto& e : fs::recursive_directory_iterator(folder, ec)) fs::permissions(e.path(), fs::perms::owner_all, ec);
    TempFolderTest::TearDown();
  }
};

// The three outcomes in the form Observe writes them: values seen, whether it can save, the result
// of saving false, and the values after reopening.
constexpr const char* kKept = "true [0,1,1] | cannot save | refused | then true [0,1,1]";
constexpr const char* kEmpty = "absent absent | cannot save | refused | then absent absent";
// Nothing on disk to read or to keep: the run plays on a store in memory.
constexpr const char* kRunOnly = "absent absent | cannot save | saved false | then absent absent";

TEST_F(ReadOnlyStoreTest, AStoreTheGameMayOnlyReadOpensReadsAndNeitherSavesNorChangesTheFile) {
  struct Case {
    const char* what;
    std::function<fs::path(const fs::path&)> make;  // the save folder, made in the given one
    const char* seen;
  };
  const Case cases[] = {
      {"a read-only file in a writable folder",
       [](const fs::path& root) {
         Saved(root / "save");
         ReadOnly(root / "save/save.sqlite3");
         return root / "save";
       },
       kKept},
      {"a read-only folder with a WAL-mode file",
       [](const fs::path& root) {
         // A file in WAL mode is the hard case here: SQLite normally wants to create its -wal and
         // -shm files beside the database even to read it, and this folder does not allow that.
         Saved(root / "save");
         ReadOnly(root / "save");
         return root / "save";
       },
       kKept},
      {"a read-only folder with a read-only file",
       [](const fs::path& root) {
         Saved(root / "save");
         ReadOnly(root / "save/save.sqlite3");
         ReadOnly(root / "save");
         return root / "save";
       },
       kKept},
      {"a read-only folder whose name would change a URI",
       [](const fs::path& root) {
         // In an SQLite URI, ? starts the parameters, # ends the name and %41 stands for A. Put
         // into a URI unescaped, this path would name another file and ask for other open modes.
         const fs::path save = root / "save ?immutable=0&mode=rwc#%41";
         Saved(save);
         ReadOnly(save);
         return save;
       },
       kKept},
      {"a read-only folder with a database without the kv table",
       [](const fs::path& root) {
         fs::create_directories(root / "save");
         // A sound database that merely lacks the store's table: keys read as absent, and the file
         // is not treated as damaged.
         Sql(root / "save/save.sqlite3",
             "PRAGMA journal_mode=WAL; CREATE TABLE other(a); INSERT INTO other VALUES(1);");
         ReadOnly(root / "save");
         return root / "save";
       },
       kEmpty},
      {"a read-only folder with an empty file",
       [](const fs::path& root) {
         fs::create_directories(root / "save");
         // Leaves a file of zero bytes, which SQLite accepts as an empty database.
         std::ofstream(root / "save/save.sqlite3").close();
         ReadOnly(root / "save");
         return root / "save";
       },
       kEmpty},
      {"a read-only folder with a damaged file",
       [](const fs::path& root) {
         fs::create_directories(root / "save");
         std::ofstream(root / "save/save.sqlite3") << "this is not a database\n";
         ReadOnly(root / "save");
         return root / "save";
       },
       kRunOnly},
      {"a damaged read-only file in a writable folder",
       [](const fs::path& root) {
         fs::create_directories(root / "save");
         // The folder is writable here, so the file could be renamed, yet the run must leave it in
         // place and play in memory.
         std::ofstream(root / "save/save.sqlite3") << "this is not a database\n";
         ReadOnly(root / "save/save.sqlite3");
         return root / "save";
       },
       kRunOnly},
      {"a read-only folder without a save file",
       [](const fs::path& root) {
         fs::create_directories(root / "save");
         ReadOnly(root / "save");
         return root / "save";
       },
       kRunOnly},
      {"a folder that cannot be made",
       [](const fs::path& root) {
         fs::create_directories(root / "locked");
         ReadOnly(root / "locked");
         // The save folder itself does not exist, and its read-only parent keeps the store from
         // making it.
         return root / "locked/save";
       },
       kRunOnly},
  };
  // The child, another user under root, reaches the cases' folders through this one.
  fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path root = folder / std::to_string(++n);
    fs::create_directories(root);
    const fs::path save = c.make(root);
    const fs::path file = save / "save.sqlite3";
    // Taken before the run. Existence is compared separately because a missing file and an empty
    // one both read as no bytes.
    const bool hadFile = fs::exists(file);
    const std::string bytes = Read(file);

    std::string seen;
    try {
      seen = Brennik::Testing::RunAsAUser(root, [&] { return Observe(save); });
    } catch (const std::exception& e) {
      // A failure becomes the observed text, so it shows up as a mismatch for this case and the
      // remaining cases still run.
      seen = std::string("failed: ") + e.what();
    }
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(fs::exists(file), hadFile);
    EXPECT_TRUE(Read(file) == bytes) << "the file changed";
    if (fs::exists(save)) {
      for (const auto& e : fs::directory_iterator(save))
        EXPECT_EQ(e.path().filename().string().find(".broken-"), std::string::npos) << "moved aside: " << e.path();
    }
  }
}

}  // namespace
