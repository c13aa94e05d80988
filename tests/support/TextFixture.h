#pragma once

#include <string>

#include "support/Harness.h"

namespace Brennik::Testing {

// The small game of tests/fixtures/text (scene "Texts": texts by key and a word picture in two
// languages), started in English so that a switch to Japanese shows.
inline Harness::Options EnglishTextFixture() {
  Harness::Options options;
  options.assets = std::string(MOOCAFE_FIXTURES_DIR) + "/text";
  options.settingsJson = R"({"language": "en"})";
  return options;
}

}  // namespace Brennik::Testing
