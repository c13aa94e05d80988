/*
 * Reads settings through AppContext from small JSON texts and checks both the value returned and
 * what was logged. A value of the wrong type gives the caller's default and one warning naming the
 * setting, while a missing one gives the default silently. Each case runs in a fresh world with
 * its own log capture, so warnings cannot carry over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/app/AppContext.h"
#include "platform/core/World.h"
#include "support/LogCapture.h"

using namespace Brennik::Platform;

TEST(SettingsTypes, ASettingOfTheWrongTypeIsWarnedAboutByNameAndTheDefaultUsed) {
  struct Case {
    const char* settings;
    // Turns the result into text so that one table can hold string, boolean and number settings:
    // false becomes "0", and 2 is compared in the form std::to_string gives a double.
    std::function<std::string(const AppContext&)> read;
    std::string value;    // what the game gets
    std::string warning;  // empty: none
  };
  const Case cases[] = {
      {R"({"startScene": "MainGame"})", [](const AppContext& c) { return c.SettingString("startScene", "Title"); },
       "MainGame", ""},
      {R"({"startScene": 5})", [](const AppContext& c) { return c.SettingString("startScene", "Title"); }, "Title",
       R"(setting "startScene" should be a string, not a number; the default is used)"},
      {R"({"hints": {"isTestMode": "yes"}})",
       [](const AppContext& c) { return std::to_string(c.SettingBool("hints.isTestMode", false)); }, "0",
       R"(setting "hints.isTestMode" should be true or false, not a string; the default is used)"},
      {R"({"ads": {"simulatedDelaySeconds": true}})",
       [](const AppContext& c) { return std::to_string(c.SettingNumber("ads.simulatedDelaySeconds", 2)); },
       std::to_string(2.0), R"(setting "ads.simulatedDelaySeconds" should be a number, not a boolean)"},
      {R"({"ads": 5})", [](const AppContext& c) { return std::to_string(c.SettingBool("ads.isTest", true)); }, "1",
       R"(setting "ads" should be an object, not a number; the default of "ads.isTest" is used)"},
      {R"({})", [](const AppContext& c) { return c.SettingString("startScene", "Title"); }, "Title", ""},
  };
  // Dotted names are followed through nested objects. With {"ads": 5}, reading ads.isTest stops at
  // ads, so the warning blames ads and names ads.isTest as the setting whose default, true, is
  // used.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    // Made before the world so that lines logged while the world is set up are captured too.
    Brennik::Testing::LogCapture log;
    World world;
    auto& ctx = world.Service<AppContext>();
    ctx.settings = nlohmann::ordered_json::parse(c.settings);
    EXPECT_EQ(c.read(ctx), c.value);
    if (c.warning.empty()) {
      // The text after the check is evaluated only when it fails, and then there is at least one
      // line for front() to return.
      EXPECT_TRUE(log.lines().empty()) << log.texts().front();
    } else {
      EXPECT_EQ(log.Count(c.warning), 1) << ::testing::PrintToString(log.texts());
      for (const auto& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Warning);
    }
  }
}
