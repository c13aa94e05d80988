/*
 * Works out which language the game starts in, switches it in a running world and reduces system
 * locales to language codes. The start choice is a chain: saved value, setting, then locales in
 * order, where a language without a text table is passed over and Japanese is the last resort. A
 * switch updates the texts and writes the choice to the store, and the restart reads it back from
 * there, so the store has to survive the restart.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/Application.h"
#include "platform/app/Language.h"
#include "platform/core/World.h"
#include "platform/data/TextTables.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/save/KeyValueStore.h"
#include "platform/sdl/Locales.h"
#include "support/Harness.h"
#include "support/TextFixture.h"

using namespace Brennik::Platform;
using Brennik::Testing::EnglishTextFixture;
using Brennik::Testing::Harness;

TEST(Language, TheStartLanguageIsTheSavedOneThenTheSettingThenTheSystemsThenJapanese) {
  // Empty tables are enough here, since the choice depends on which languages exist and not on
  // their texts.
  TextTables tables;
  tables.Add("ja", "{}", "text/ja.json");
  tables.Add("en", "{}", "text/en.json");
  struct Case {
    const char* name;
    const char* saved;     // JSON text, or null for nothing saved
    const char* settings;  // the settings object
    std::vector<std::string> locales;
    const char* want;
  };
  const Case cases[] = {
      {"nothing at all", nullptr, "{}", {}, "ja"},
      {"the system's locale", nullptr, "{}", {"en_US"}, "en"},
      {"the first preferred locale the game has", nullptr, "{}", {"fr_FR", "en-GB", "ja_JP"}, "en"},
      {"a locale the game lacks", nullptr, "{}", {"de_DE"}, "ja"},
      {"the setting over the locale", nullptr, R"({"language": "en"})", {"ja_JP"}, "en"},
      {"a setting the game lacks", nullptr, R"({"language": "fr"})", {"en_US"}, "en"},
      {"the saved choice over everything", R"("ja")", R"({"language": "en"})", {"en_US"}, "ja"},
      {"a saved language the game lacks", R"("xx")", "{}", {"en_US"}, "en"},
      {"a damaged saved value", "{not json", "{}", {}, "ja"},
  };
  // Take the locales fr_FR, en-GB, ja_JP: fr has no table and is skipped, en-GB reduces to en,
  // which has one, and ja_JP is never reached.
  for (const Case& c : cases) {
    auto store = NewMemoryStore();
    // A null leaves the key absent, which is a different case from the damaged value: that one is
    // stored as it stands and must be passed over when read.
    if (c.saved) store->SaveText(kLanguageKey, c.saved);
    EXPECT_EQ(StartLanguage(*store, nlohmann::ordered_json::parse(c.settings), c.locales, tables), c.want) << c.name;
  }
}

TEST(Language, SwitchingChangesEveryTextAtOnceAndSurvivesARestart) {
  Harness h(EnglishTextFixture());
  h.LoadScene("Texts");
  h.Step();
  // Finds the object afresh on each call, so the lambda still works after the restart has replaced
  // the scene.
  auto shown = [&](const std::string& name) { return h.Find(name)->GetComponent<Text>()->Shown(); };
  EXPECT_EQ(shown("Title"), "Title");
  EXPECT_EQ(shown("Label"), "Label");
  EXPECT_EQ(shown("Greeting"), "greeting") << "a key missing in the language shows as itself";
  auto picture = [&] { return h.Find("Sign")->GetComponent<Image>()->sprite->path; };
  EXPECT_EQ(picture(), "sprites/sign_en.svg");

  // No frame is stepped before the texts are checked, so they must change within this call.
  ASSERT_TRUE(SwitchLanguage(h.world(), "ja"));
  EXPECT_EQ(shown("Title"), "タイトル");
  EXPECT_EQ(shown("Label"), "ラベル");
  h.Step();
  EXPECT_EQ(picture(), "sprites/sign_ja.svg") << "the picture follows at the next update";
  // The store holds JSON text, so the quotes are part of the saved value.
  EXPECT_EQ(h.store().LoadText(kLanguageKey), R"("ja")");
  // A language without a table is refused with false, and the current one stays in force.
  EXPECT_FALSE(SwitchLanguage(h.world(), "fr"));
  EXPECT_EQ(h.world().Service<TextTables>().language(), "ja");

  h.Restart("Texts");
  EXPECT_EQ(shown("Title"), "タイトル") << "the saved choice wins over the setting";
}

// LC_ALL, LC_MESSAGES and LANGUAGE can take precedence over LANG, so they are cleared first to let
// LANG decide. The encoding is cut off, turning en_GB.UTF-8 into en_GB, and the language code is
// then found with either separator and in either case.
TEST(Language, LocalesComeFromTheSystemsSettings) {
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::unsetenv("LANGUAGE");
  ::setenv("LANG", "en_GB.UTF-8", 1);
  const auto locales = SdlPreferredLocales();
  ASSERT_FALSE(locales.empty());
  EXPECT_EQ(locales.front(), "en_GB");
  EXPECT_EQ(LanguageOfLocale(locales.front()), "en");
  EXPECT_EQ(LanguageOfLocale("ja-JP"), "ja");
  EXPECT_EQ(LanguageOfLocale("EN"), "en");
}
