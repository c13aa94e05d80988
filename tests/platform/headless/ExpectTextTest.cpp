/*
 * Runs expect-text script lines against a loaded scene and checks both outcomes. A line that holds
 * returns quietly, and one that does not throws ScriptFailure with an exact message. The first
 * word after the command is the object's path, and the rest of the line is the expected text.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/headless/ScriptRunner.h"
#include "support/Harness.h"
#include "support/TextFixture.h"

using namespace Brennik::Platform;
using Brennik::Testing::EnglishTextFixture;
using Brennik::Testing::Harness;

TEST(ExpectText, ComparesWhatATextShowsInTheCurrentLanguage) {
  Harness h(EnglishTextFixture());
  h.LoadScene("Texts");
  h.Step();
  ScriptCommands commands;
  RegisterPlatformScriptCommands(commands);
  ScriptRunner runner(h.app(), commands, h.dataPath());
  struct Case {
    const char* line;
    const char* failure;  // null: the expectation holds
  };
  // Inside the raw strings \n is two characters, a backslash and an n, in the script line and in
  // the message alike.
  const Case cases[] = {
      {"expect-text Title Title", nullptr},
      {"expect-text Canvas/Label Label", nullptr},
      {R"(expect-text TwoLines First line\nsecond line)", nullptr},
      {"expect-text Title Menu", R"(expected text "Menu", got "Title")"},
      {"expect-text TwoLines First line second line",
       R"(expected text "First line second line", got "First line\nsecond line")"},
      {"expect-text Canvas Title", R"(expected a Text on "Canvas", got none)"},
      {"expect-text Nobody Title", R"(expected an active object "Nobody", got none)"},
  };
  for (const Case& c : cases) {
    try {
      runner.RunLine(c.line);
      EXPECT_EQ(c.failure, nullptr) << c.line << " held";
    } catch (const ScriptFailure& e) {
      // Stops here if the line should have held, because comparing a string with a null pointer
      // below would be undefined.
      ASSERT_NE(c.failure, nullptr) << c.line << ": " << e.what();
      EXPECT_EQ(std::string(e.what()), c.failure) << c.line;
    }
  }
}
