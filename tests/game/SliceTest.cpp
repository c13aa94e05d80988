// The main game's editor data, checked by the loader and played headless by the game binary
// through the play scripts in this folder, each on a fresh save store.
#include <gtest/gtest.h>

#include "support/RunGame.h"
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using Brennik::Testing::FreshDir;
using Brennik::Testing::RunGame;

namespace {


const std::string kScripts = std::string(MOOCAFE_FIXTURES_DIR) + "/../game";

struct Play {
  const char* script;
  const char* scene;  // the start scene; empty for the settings' (the title)
  std::vector<const char*> screenshots;
};

// The first playable slice (four topics and a restart), and the whole game from the title to the
// clear scene (as the browser's scripts/web-play runs it too).
const Play kPlays[] = {
    {"maingame_slice.play",
     "MainGame",
     {"slice_counter.png", "slice_undertable.png", "slice_capsule_out.png", "slice_drawer_open.png",
      "slice_photo_detail.png", "slice_hint.png", "slice_entrance.png"}},
    {"maingame_full.play",
     "",
     {"howto_combine.png", "walls_before_counter.png", "walls_before_showcase.png", "walls_before_entrance.png", "walls_before_window.png",
      "walls_after_entrance.png", "walls_after_window.png", "walls_after_counter.png", "walls_after_showcase.png",
      "full_cupshelf_open.png", "full_phone_charged.png", "full_cookie_tray.png", "full_chalkboard_typing.png",
      "full_chalkboard_solved.png", "full_balloons_popped.png", "full_cat.png", "full_phone_clip.png", "full_freezer_slots.png",
      "full_bottle_broken.png", "full_window_view.png", "full_showcase.png", "full_door_panel.png", "full_clear.png"}},
};

}  // namespace

TEST(Game, EditorDataLoadsWithoutErrors) {
  const auto r = RunGame("--check --assets " + std::string(MOOCAFE_ASSETS_DIR));
  EXPECT_EQ(r.code, 0) << r.output;
}

TEST(Game, MainGamePlayScriptsRunToTheirEndOnAFreshSave) {
  // In each language (the settings' "language"), the same taps win the same game. The screenshots
  // are kept under the build folder, so that people can look at them.
  for (const std::string language : {"ja", "en"}) {
    const auto shots = std::filesystem::current_path() / "screenshots" / "game" / (language == "ja" ? "" : language);
    std::filesystem::create_directories(shots);
    for (const Play& play : kPlays) {
      SCOPED_TRACE(std::string(play.script) + " in " + language);
      const auto save = FreshDir("maingame-save");
      const std::string scene = *play.scene ? std::string(" --scene ") + play.scene : "";
      const auto r = RunGame("--headless --assets " + std::string(MOOCAFE_ASSETS_DIR) + scene + " --settings " +
                             kScripts + "/" + language + ".settings.json --save-dir " + save.string() + " --script " +
                             kScripts + "/" + play.script + " --screenshots " + shots.string());
      EXPECT_EQ(r.code, 0) << r.output;
      for (const char* shot : play.screenshots) {
        ASSERT_TRUE(std::filesystem::exists(shots / shot)) << shot << "\n" << r.output;
        EXPECT_GT(std::filesystem::file_size(shots / shot), 1000u) << shot;
      }
      std::filesystem::remove_all(save);
    }
  }
}
