/*
 * Registers the state components by name and adds a script command that checks one value in the
 * StateManager. The command tests the state name, the number, the manager and the stored value in
 * that order. The first problem ends it with a ScriptFailure telling what was expected and what
 * was found; a match returns silently.
 */
#include "state/RegisterState.h"

#include <string>

#include "platform/core/Enum.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/script/ScriptCommands.h"
#include "state/InputManager.h"
#include "state/StateManager.h"

namespace Brennik::Scripts {

void RegisterStateComponents(Platform::ComponentRegistry& registry) {
  registry.Add<State::StateManager>("StateManager");
  registry.Add<State::InputManager>("InputManager");
}

void RegisterStateScriptCommands(Platform::ScriptCommands& commands) {
  using Platform::ScriptFailure;
  commands.Register(
      "expect-state",
      {"expect-state STATE VALUE", 2, 2, false, [](Platform::ScriptContext&, const std::vector<std::string>& args) {
         const auto* member = Platform::FindMemberByName<State::StateName>(args[0]);
         if (!member) throw ScriptFailure::Expected("a state name", "\"" + args[0] + "\"");
         int expected = 0;
         try {
           // stoi stops quietly at the first character it cannot use: "12x" gives 12 with used =
           // 2, but the size is 3, so it is refused. That throw and stoi's own errors, overflow
           // included, end in the same failure below.
           std::size_t used = 0;
           expected = std::stoi(args[1], &used);
           if (used != args[1].size()) throw std::invalid_argument("trailing characters");
         } catch (const std::exception&) {
           throw ScriptFailure::Expected("a whole number", "\"" + args[1] + "\"");
         }
         auto* store = State::StateManager::Instance();
         if (!store) throw ScriptFailure::Expected(args[0] + " = " + args[1], "no StateManager in the scene");
         // Checked first because Get throws std::out_of_range for a key without a value.
         if (!store->allStates.ContainsKey(member->value))
           throw ScriptFailure::Expected(args[0] + " = " + args[1], "no value");
         const int actual = store->allStates.Get(member->value);
         if (actual != expected) throw ScriptFailure::Expected(args[0] + " = " + args[1], std::to_string(actual));
       }});
}

}  // namespace Brennik::Scripts
