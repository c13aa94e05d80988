#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace Brennik::Testing {

// Permissions do not stop root, and CI runs as root. Runs `body` in a child process; under root the
// child first becomes "nobody" and `fixture` (the whole tree, when it exists) is given to it, so a read-only file
// or folder there stops the child as it stops any other user. Returns what `body` returned; what
// it threw, or a child that could not change user, raises std::runtime_error.
std::string RunAsAUser(const std::filesystem::path& fixture, const std::function<std::string()>& body);

}  // namespace Brennik::Testing
