#include <gtest/gtest.h>

#include "support/RunGame.h"
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// The game's own title and clear scenes, played headless through their play scripts as a player
// would take them. Each script's expectations are the checks; the test also keeps the screenshots
// under the build folder so that people can look at them.
using Brennik::Testing::FreshDir;
using Brennik::Testing::RunGame;

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(MOOCAFE_FIXTURES_DIR).parent_path() / "game";


struct Flow {
  const char* script;
  const char* scene;
  std::vector<const char*> screenshots;
  const char* language = "ja";  // the settings' "language" (tests/game/<language>.settings.json)
};

const Flow kFlows[] = {
    {"title_flow.play",
     "Title",
     {"title.png", "bonus_offer.png", "bonus_explain.png", "bonus_easy_clear.png", "bonus_easy_clear_menu.png", "bonus_difficult_menu.png",
      "bonus_difficult_answers.png", "title_loading.png", "maingame_tutorial.png", "maingame_credits.png",
      "maingame_reset.png"}},
    {"clear_flow.play", "Clear", {"clear.png", "clear_back_to_title.png"}},
    {"language_switch.play", "Title", {"en_menu.png", "en_dialog_reset.png", "en_title.png"}},
    {"english_tour.play",
     "Title",
     {"en_tutorial_1.png", "en_tutorial_2.png", "en_tutorial_3.png", "en_tutorial_4.png", "en_tutorial_5.png", "en_tutorial_6.png",
      "en_hint_menu.png", "en_hint.png", "en_dialog_loading.png", "en_dialog_ad.png", "en_answer.png"},
     "en"},
};

TEST(TitleFlow, PlayScriptsOfTheTitleAndClearScenesRunToTheirEnd) {
  const fs::path shots = fs::current_path() / "screenshots" / "game";
  fs::create_directories(shots);
  for (const Flow& flow : kFlows) {
    SCOPED_TRACE(flow.script);
    const fs::path save = FreshDir(flow.scene);
    const auto r =
        RunGame("--headless --assets " + std::string(MOOCAFE_ASSETS_DIR) + " --scene " + flow.scene + " --settings " +
                (kScripts / (std::string(flow.language) + ".settings.json")).string() + " --save-dir " + save.string() +
                " --script " + (kScripts / flow.script).string() + " --screenshots " + shots.string());
    EXPECT_EQ(r.code, 0) << r.output;
    for (const char* shot : flow.screenshots) {
      ASSERT_TRUE(fs::exists(shots / shot)) << shot << "\n" << r.output;
      EXPECT_GT(fs::file_size(shots / shot), 1000u) << shot;
    }
    fs::remove_all(save);
  }
}

}  // namespace
