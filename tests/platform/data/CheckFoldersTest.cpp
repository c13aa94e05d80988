/*
 * Builds small assets folders on disk, each with one thing the content check may stumble over, and
 * compares the resulting scene count and errors with a table. A case's make function fills a
 * temporary Folder and returns the path to check; CheckAsAUser runs the check on it, in another
 * process when the tests run as root. The Folder of one case is removed before the next begins,
 * since all of them use the same path.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "platform/app/Application.h"
#include "platform/data/Check.h"
#include "support/AsAUser.h"

using namespace Brennik::Platform;
namespace fs = std::filesystem;

namespace {

// A scene without mistakes: it counts as one scene and adds no error, so an error in a case comes
// from the folder around it.
const char* kScene = R"({"objects": [{"name": "Box", "components": [{"type": "Holder", "count": 1}]}]})";

// Owns the temporary tree of one case. The process id in the name keeps test runs going on at the
// same time apart. The constructor only clears what an earlier run may have left; creating folders
// is up to the case, so the root may not exist at all.
struct Folder {
  fs::path root = fs::temp_directory_path() / ("check-folders-" + std::to_string(::getpid()));
  Folder() { fs::remove_all(root); }
  // Some cases take away all permissions, which would stop the removal for an ordinary user. The
  // walk meets a folder before it goes into it, so each one is opened up in time. For a root that
  // was never created the walk is simply empty.
  ~Folder() {
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(root, ec)) fs::permissions(e.path(), fs::perms::owner_all, ec);
    fs::remove_all(root, ec);
  }
  void Write(const std::string& relative, const std::string& text) const {
    // An output stream does not create folders, so the parents must exist first.
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
  }
};

// Uses the application's own registration plus the fixture components. Without the latter the
// Holder in kScene would itself be reported as an unknown type.
CheckReport Check(const fs::path& assets) {
  ComponentRegistry registry;
  Application::RegisterAll(registry, DataFixtures::RegisterFixtureComponents);
  return CheckAssets(assets, registry);
}

// Permissions do not stop root, and CI runs as root: there the check runs as "nobody", owner of
// the fixture, so a mode-000 file or folder stops it as it stops any other user. The child sends
// back the scene count and the errors.
CheckReport CheckAsAUser(const fs::path& assets, const fs::path& fixture) {
  if (::geteuid() != 0) return Check(assets);
  const std::string bytes = Brennik::Testing::RunAsAUser(fixture, [&] {
    const CheckReport report = Check(assets);
    std::ostringstream text;
    // The text is the scene count on a line, then for each error its length in bytes on a line and
    // the error itself: two scenes and the error "abc" become "2\n3\nabc". With the length given
    // first, an error may contain line breaks or digits.
    text << report.scenes << '\n';
    for (const auto& e : report.errors) text << e.size() << '\n' << e;
    return text.str();
  });
  std::istringstream in(bytes);
  CheckReport report;
  in >> report.scenes;
  for (std::size_t size; in >> size;) {
    // Drops the line break after the length, which would otherwise become the first character of
    // the error.
    in.get();
    std::string e(size, '\0');
    in.read(e.data(), static_cast<std::streamsize>(size));
    report.errors.push_back(std::move(e));
  }
  // Only the fields that were sent are filled in; the others, such as the template count, keep
  // their defaults.
  return report;
}

}  // namespace

TEST(CheckFolders, EveryFolderTheCheckCannotUseIsAnErrorAndNoneAborts) {
  struct Case {
    const char* what;
    std::function<fs::path(Folder&)> make;  // the assets folder to check
    int scenes;
    // The number of errors must match exactly, so an empty list means that the check must find
    // nothing wrong.
    std::vector<std::string> errors;  // each a part of one message, in order
  };
  const Case cases[] = {
      {"a missing folder", [](Folder& f) { return f.root / "nowhere"; }, 0, {"nowhere: no such folder"}},
      {"a file",
       [](Folder& f) {
         f.Write("file", "x");
         return f.root / "file";
       },
       0,
       {"file: is not a folder"}},
      {"an empty folder",
       [](Folder& f) {
         fs::create_directories(f.root / "assets");
         return f.root / "assets";
       },
       0,
       {"assets: no scenes folder"}},
      {"a scenes folder without scenes",
       [](Folder& f) {
         fs::create_directories(f.root / "assets/scenes");
         return f.root / "assets";
       },
       0,
       {"scenes: no scene files (*.json)"}},
      {"symlinked scenes and templates folders",
       [](Folder& f) {
         f.Write("elsewhere/scenes/A.json", kScene);
         f.Write("elsewhere/templates/T.json", R"({"name": "T"})");
         fs::create_directories(f.root / "assets");
         fs::create_directory_symlink(f.root / "elsewhere/scenes", f.root / "assets/scenes");
         // A relative link target is resolved from the folder that holds the link, here assets, so
         // this reaches the elsewhere folder beside it. The other link is absolute, so both kinds
         // are covered.
         fs::create_directory_symlink("../elsewhere/templates", f.root / "assets/templates");
         return f.root / "assets";
       },
       1,
       {}},
      {"a template path that is a folder",
       [](Folder& f) {
         f.Write("assets/scenes/A.json", R"({"objects": [{"template": "templates/Dir.json"}]})");
         // The folder carries the name of a template file, so it exists at the path the scene
         // names but cannot be read as a file.
         fs::create_directories(f.root / "assets/templates/Dir.json");
         return f.root / "assets";
       },
       1,
       {"scenes/A.json: object \"(templates/Dir.json)\": field \"template\": templates/Dir.json: is a folder, not a "
        "file"}},
      {"a scene it may not read",
       [](Folder& f) {
         f.Write("assets/scenes/A.json", kScene);
         f.Write("assets/scenes/B.json", kScene);
         // The unreadable scene still counts, hence two scenes, and B after it is checked without
         // an error.
         fs::permissions(f.root / "assets/scenes/A.json", fs::perms::none);
         return f.root / "assets";
       },
       2,
       {"scenes/A.json: cannot be read: Permission denied"}},
      {"a templates folder it may not read",
       [](Folder& f) {
         f.Write("assets/scenes/A.json", kScene);
         f.Write("assets/templates/sub/T.json", R"({"name": "T"})");
         // The folder cannot be listed, so the error names the folder and not the template inside
         // it.
         fs::permissions(f.root / "assets/templates/sub", fs::perms::none);
         return f.root / "assets";
       },
       1,
       {"templates/sub: cannot be read: Permission denied"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder;
    const fs::path assets = c.make(folder);
    CheckReport report;
    // The report is declared outside because the macro puts its statement in a block of its own. A
    // check that throws fails the case, but the loop goes on.
    EXPECT_NO_THROW(report = CheckAsAUser(assets, folder.root));
    EXPECT_EQ(report.scenes, c.scenes);
    EXPECT_EQ(report.errors.size(), c.errors.size()) << ::testing::PrintToString(report.errors);
    // The comparison below uses one index for both lists, so they must be equally long.
    if (report.errors.size() != c.errors.size()) continue;
    for (std::size_t i = 0; i < c.errors.size(); ++i)
      EXPECT_NE(report.errors[i].find(c.errors[i]), std::string::npos) << report.errors[i];
  }
}
