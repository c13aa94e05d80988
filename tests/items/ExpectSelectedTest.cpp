/*
 * Runs script lines through a ScriptRunner against the loaded Items scene and checks how
 * expect-selected answers. A line that holds returns quietly; one that does not throws a
 * ScriptFailure whose text must match exactly. The cases run first with nothing selected, then
 * with the Driver selected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/ItemsHarness.h"
#include "platform/script/ScriptCommands.h"
#include "platform/headless/ScriptRunner.h"

namespace Brennik::Scripts::Testing {
namespace {
using State::ItemName;
using State::StateName;

TEST(ExpectSelectedTest, ComparesTheBarsSelectionAndSaysWhatItFound) {
  Brennik::Testing::Harness h{RoomsFixtureOptions()};
  h.LoadScene("Items");
  h.Step(1);
  Platform::ScriptCommands commands;
  RegisterItemsScriptCommands(commands);
  Platform::ScriptRunner runner(h.app(), commands, h.dataPath());

  struct Case {
    const char* line;
    const char* failure;  // null: holds
  };
  auto check = [&](const std::vector<Case>& cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.line);
      try {
        runner.RunLine(c.line);
        // Reached only when the line did not throw, so a case that names a failure text fails
        // here.
        EXPECT_EQ(c.failure, nullptr);
      } catch (const Platform::ScriptFailure& e) {
        ASSERT_NE(c.failure, nullptr) << e.what();
        EXPECT_EQ(std::string(e.what()), c.failure);
      }
    }
  };
  check({{"expect-selected none", nullptr},
         {"expect-selected Driver", "expected selected Driver, got none"},
         {"expect-selected Spoon", "expected an item name or none, got \"Spoon\""}});
  States()[StateName::doGetDriver] = 1;
  // The Driver's button gets a frame to start before the bar is told to tap it.
  h.Step(1);
  Bar().TapButton(ItemName::Driver, false);
  check({{"expect-selected Driver", nullptr}, {"expect-selected none", "expected selected none, got Driver"}});
}

}  // namespace
}  // namespace Brennik::Scripts::Testing
