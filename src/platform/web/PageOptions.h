#pragma once
#include <optional>
#include <string>

namespace Brennik::Platform::Web {

// A parameter of the page's address ("?scene=MainGame&script"): its value, "" for a bare name,
// nullopt when absent.
std::optional<std::string> PageOption(const std::string& name);

// Shows a message over the page (start-up failures: a player sees them, not only the console).
void ShowPageError(const std::string& message);

}  // namespace Brennik::Platform::Web
