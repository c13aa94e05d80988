/*
 * Defined outside the header, which only forward-declares Application; the call needs its full
 * type.
 */
#include "platform/app/Application.h"
#include "platform/script/ScriptCommands.h"

namespace Brennik::Platform {

World& ScriptContext::world() const { return app.world(); }

}  // namespace Brennik::Platform
