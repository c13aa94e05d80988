/*
 * Checks SavedJsonEquals, which compares the JSON text stored under a key with an expected JSON
 * text. Both are compared as parsed values, so spacing and member order do not count, while list
 * order, value types and missing members do. The last argument receives what was found, for use in
 * messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/save/KeyValueStore.h"

using namespace Brennik::Platform;

namespace {

TEST(SavedJson, ComparesStructureNotText) {
  auto store = NewMemoryStore();
  store->SaveText("AllStates", R"({"NoSet":0,"doGetMilk":1})");
  store->SaveText("hintReleaseStates", "[0,1,0]");
  std::string got;
  struct Case {
    const char* key;
    const char* expected;
    bool equal;
  };
  const Case cases[] = {
      {"AllStates", R"({ "doGetMilk": 1, "NoSet": 0 })", true},  // members in another order, spaced
      {"AllStates", R"({"NoSet":0,"doGetMilk":2})", false},
      {"AllStates", R"({"NoSet":0})", false},
      {"AllStates", R"({"NoSet":0,"doGetMilk":true})", false},
      {"hintReleaseStates", "[0, 1, 0]", true},
      {"hintReleaseStates", "[1,0,0]", false},  // list order counts
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SavedJsonEquals(*store, c.key, c.expected, &got), c.equal) << c.key << " " << c.expected;
    // The stored text comes back untouched whether or not the two are equal.
    EXPECT_EQ(got, *store->LoadText(c.key));
  }
}

TEST(SavedJson, AnAbsentKeyOrAStoredTextThatIsNotJsonNeverEquals) {
  auto store = NewMemoryStore();
  std::string got;
  EXPECT_FALSE(SavedJsonEquals(*store, "doWatchHowto", "false", &got));
  EXPECT_EQ(got, "absent");
  // Stored text that does not parse is an ordinary mismatch, reported with the text in got; only a
  // malformed expectation throws.
  store->SaveText("doWatchHowto", "tru");
  EXPECT_FALSE(SavedJsonEquals(*store, "doWatchHowto", "true", &got));
  EXPECT_NE(got.find("tru"), std::string::npos);
}

TEST(SavedJson, AnExpectationThatIsNotJsonIsAnError) {
  auto store = NewMemoryStore();
  store->SaveBool("a", true);
  EXPECT_THROW(SavedJsonEquals(*store, "a", "{true", nullptr), std::invalid_argument);
}

}  // namespace
