/*
 * Runs a function in a forked child and brings its text or its error back through a pipe. The
 * first byte tells the two apart: "=" comes before a result and "!" before an error message, so
 * even an empty result sends one byte, and no bytes at all means the child failed.
 */
#include "support/AsAUser.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace Brennik::Testing {

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

void GiveAway(const fs::path& p) {
  // lchown changes a symbolic link itself and not the file it points to, so nothing outside the
  // tree changes owner through a link.
  if (::lchown(p.c_str(), kNobody, kNobody) != 0) throw std::runtime_error("cannot give " + p.string() + " away");
}

void WriteAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + sent, bytes.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    // Runs in the child, where _exit skips the cleanup inherited from the parent. The status 2
    // makes the parent report a failed child.
    if (n <= 0) ::_exit(2);
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

std::string RunAsAUser(const fs::path& fixture, const std::function<std::string()>& body) {
  const bool root = ::geteuid() == 0;
  std::error_code ec;
  if (root && fs::exists(fixture, ec)) {
    GiveAway(fixture);
    for (const auto& e : fs::recursive_directory_iterator(fixture)) GiveAway(e.path());
  }
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("no fork");
  if (child == 0) {
    ::close(out[0]);
    std::string text;
    // The groups have to go first: once setuid has given up root, the process may no longer change
    // them.
    if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      text = std::string("!cannot become nobody: ") + std::strerror(errno);
    } else {
      try {
        text = "=" + body();
      } catch (const std::exception& e) {
        text = std::string("!") + e.what();
      }
    }
    WriteAll(out[1], text);
    ::_exit(0);
  }
  ::close(out[1]);
  std::string bytes;
  char buffer[4096];
  // Reads to the end before waiting for the child. With the order reversed, a text larger than the
  // pipe's buffer would leave both processes waiting for each other.
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes.empty()) throw std::runtime_error("the child failed");
  if (bytes[0] == '!') throw std::runtime_error(bytes.substr(1));
  return bytes.substr(1);
}

}  // namespace Brennik::Testing
