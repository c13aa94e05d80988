#include "platform/web/PageOptions.h"

#include <emscripten.h>

#include <cstdlib>

namespace Brennik::Platform::Web {
namespace {

// Returns a malloc'd copy of the value, or null when the page's address has no such parameter.
EM_JS(char*, moocafe_page_option, (const char* name), {
  const params = new URLSearchParams(location.search);
  const key = UTF8ToString(name);
  if (!params.has(key)) return 0;
  const value = params.get(key);
  const size = lengthBytesUTF8(value) + 1;
  const out = _malloc(size);
  stringToUTF8(value, out, size);
  return out;
});

EM_JS(void, moocafe_show_error, (const char* message), {
  const text = UTF8ToString(message);
  console.error(text);
  if (Module.moocafeShowError) Module.moocafeShowError(text);
});

}  // namespace

std::optional<std::string> PageOption(const std::string& name) {
  char* value = moocafe_page_option(name.c_str());
  if (!value) return std::nullopt;
  std::string out(value);
  std::free(value);
  return out;
}

void ShowPageError(const std::string& message) { moocafe_show_error(message.c_str()); }

}  // namespace Brennik::Platform::Web
