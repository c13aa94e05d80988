/*
 * Seeds a save store, takes away write permission on its folder, then plays a script on it through
 * RunAsAUser. The run must still exit 0 and print its notice exactly once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/save/KeyValueStore.h"
#include "support/AsAUser.h"
#include "support/RunGame.h"

using namespace Brennik::Testing;
namespace fs = std::filesystem;

TEST(ReadOnlySave, TheGameStartsOnASaveFolderItMayOnlyReadAndTellsThePlayer) {
  const fs::path dir = FreshDir("read-only-save");
  const fs::path save = dir / "save";
  Brennik::Platform::OpenSqliteStore(save)->SaveIntList("hintReleaseStates", {0, 1, 1});
  fs::permissions(dir, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  // Comes after the seeding above, which has to write into this folder.
  fs::permissions(save, fs::perms::owner_read | fs::perms::owner_exec);

  const std::string got = RunAsAUser(dir, [&] {
    const auto r =
        RunGame("--headless --assets " + std::string(MOOCAFE_FIXTURES_DIR) + "/cli --scene Start --save-dir '" +
                save.string() + "' --script " + MOOCAFE_FIXTURES_DIR + "/cli/read-only-save.play");
    return std::to_string(r.code) + "\n" + r.output;
  });
  // The callback returns one string, so the exit code travels as its first line, ahead of the
  // output.
  const std::string code = got.substr(0, got.find('\n'));
  EXPECT_EQ(code, "0") << got;
  const std::string notice = "the save file cannot be written";
  const auto first = got.find(notice);
  EXPECT_NE(first, std::string::npos) << got;
  EXPECT_EQ(got.find(notice, first + 1), std::string::npos) << "told once: " << got;

  // Deleting what the folder holds needs write permission on it.
  fs::permissions(save, fs::perms::owner_all);
  fs::remove_all(dir);
}
