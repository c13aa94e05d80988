/*
 * Starts the game on a store that refuses writes and checks that the player is told once, on
 * screen and in the log, and that the notice then goes away. The default harness store serves as
 * the opposite case, where no notice may appear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Text.h"
#include "platform/save/KeyValueStore.h"
#include "support/Harness.h"

using namespace Brennik::Platform;
using Brennik::Testing::Harness;

namespace {

// A store that reads but cannot write, as a save file the game may only read.
class ReadOnlyStore final : public KeyValueStore {
 public:
  // Reads pass to an empty memory store, so the game finds no saved data but no read error either.
  bool HasKey(const std::string& key) override { return inner_->HasKey(key); }
  std::optional<std::string> LoadText(const std::string& key) override { return inner_->LoadText(key); }
  // Throws instead of ignoring the write, so code that saves without regard to CanSave fails
  // visibly.
  void SaveText(const std::string&, const std::string&) override { throw std::runtime_error("read-only"); }
  void DeleteKey(const std::string&) override { throw std::runtime_error("read-only"); }
  bool CanSave() override { return false; }

 private:
  std::shared_ptr<KeyValueStore> inner_ = NewMemoryStore();
};

}  // namespace

TEST(SaveNotice, AStoreThatCannotSaveIsToldOnScreenOnceAtStart) {
  Harness::Options options;
  options.store = std::make_shared<ReadOnlyStore>();
  options.assets = std::string(MOOCAFE_FIXTURES_DIR) + "/cli";
  options.settingsJson = R"({"startScene": "Start"})";
  Harness h(options);
  h.Step();
  GameObject* text = h.world().Find("SaveNotice/SaveNoticeStrip/SaveNoticeText");
  ASSERT_NE(text, nullptr) << "the notice is on screen";
  EXPECT_NE(text->GetComponent<Text>()->text.find("進行状況を保存できません"), std::string::npos);
  EXPECT_EQ(h.log().Count("the save file cannot be written"), 1);
  h.Wait(7);
  EXPECT_EQ(h.world().Find("SaveNotice", true), nullptr) << "it goes after a few seconds";
  // Restarts within the same application, so what it remembers of the notice must outlast the
  // world. The log count staying at 1 shows that the message is not repeated either.
  h.app().Restart();
  h.Step();
  EXPECT_EQ(h.world().Find("SaveNotice", true), nullptr) << "once a run";
  EXPECT_EQ(h.log().Count("the save file cannot be written"), 1);
}

TEST(SaveNotice, AStoreThatSavesShowsNothing) {
  Harness h;
  h.Step();
  EXPECT_EQ(h.world().Find("SaveNotice", true), nullptr);
}
