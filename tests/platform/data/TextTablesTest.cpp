/*
 * Checks how text tables answer a key, how they refuse malformed input, and what the asset check
 * says about keys. A table goes in under its language together with the file name that errors
 * quote, and a lookup gives the key back until a language is chosen. The reports of the asset
 * check are compared whole, so both wording and order count.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/app/Application.h"
#include "platform/data/Check.h"
#include "platform/data/DataError.h"
#include "platform/data/TextKeyCheck.h"
#include "platform/data/TextTables.h"

using namespace Brennik::Platform;

TEST(TextTables, LookupFollowsTheLanguageAndShowsAMissingKeyAsItself) {
  TextTables t;
  t.Add("ja", R"({"menu.title": "メニュー"})", "text/ja.json");
  t.Add("en", R"({"menu.title": "Menu"})", "text/en.json");
  EXPECT_EQ(t.Lookup("menu.title"), "menu.title") << "no language chosen yet";
  ASSERT_TRUE(t.SetLanguage("ja"));
  EXPECT_EQ(t.Lookup("menu.title"), "メニュー");
  ASSERT_TRUE(t.SetLanguage("en"));
  EXPECT_EQ(t.Lookup("menu.title"), "Menu");
  EXPECT_EQ(t.Lookup("menu.nothing"), "menu.nothing");
  // No table was added for fr, so the call returns false and leaves en in force.
  EXPECT_FALSE(t.SetLanguage("fr"));
  EXPECT_EQ(t.language(), "en");
}

TEST(TextTables, ABrokenTableNamesItsFileAndKey) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"(["a"])", "text/en.json: a text table is an object of key and text"},
      {R"({"ok": "x", "menu.title": 3})", "text/en.json: \"menu.title\": the text is not a string"},
      {R"({"a": )", "text/en.json: not JSON"},
  };
  for (const Case& c : cases) {
    TextTables t;
    try {
      t.Add("en", c.json, "text/en.json");
      // ADD_FAILURE records the failure without leaving the loop, so the remaining cases still
      // run.
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const DataError& e) {
      // Only part of the message has to match, so whatever follows it, such as detail after "not
      // JSON", is free to vary.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(DataCheck, TextKeysMissingInALanguageUnusedOrInlineAreReported) {
  ComponentRegistry registry;
  Application::RegisterAll(registry, DataFixtures::RegisterFixtureComponents);
  const auto report = CheckAssets(std::string(MOOCAFE_FIXTURES_DIR) + "/text", registry);
  const std::vector<std::string> expected = {
      "scenes/Texts.json: object \"Canvas/Greeting\", component Text, field \"key\": \"greeting\" is missing in "
      "text/en.json",
      "scenes/Texts.json: object \"Canvas/Inline\", component Text, field \"text\": a player's text belongs in the "
      "text tables; give the Text a \"key\"",
      "templates/Poster.json: object \"Poster\", component LocalizedSprite, field \"key\": \"poster\" in text/en.json "
      "names the picture \"sprites/poster_en.svg\", which does not exist",
      "text/ja.json: key \"unused\" is used by no scene or template",
  };
  EXPECT_EQ(report.errors, expected);
}

TEST(DataCheck, UnusedKeysWaitUntilEveryFileCouldBeRead) {
  TextTables tables;
  tables.Add("ja", R"({"menu.title": "メニュー"})", "text/ja.json");
  auto exists = [](const std::string&) { return true; };
  std::vector<std::string> errors;
  // With an empty list of files nothing uses menu.title, so the key is reported.
  CheckTextKeys(tables, {}, exists, errors);
  EXPECT_EQ(errors, std::vector<std::string>{"text/ja.json: key \"menu.title\" is used by no scene or template"});
  errors.clear();
  // A file that failed to load (reported by the loader) may be the one that uses the key.
  CheckTextKeys(tables, {nullptr}, exists, errors);
  // front() is evaluated only when the check fails, so it is not called on an empty vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
}
