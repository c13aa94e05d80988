/*
 * Runs the same tests on the memory store and the SQLite store, so that either can stand in for
 * the other. The fixture makes the store named by the test parameter, and tests reach it only
 * through the KeyValueStore interface. They save typed values, check the exact JSON text behind
 * them and load them back, then store malformed text directly to see the typed loads reject it. A
 * last test covers the world service that holds a store.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "platform/core/World.h"
#include "platform/save/KeyValueStore.h"

using namespace Brennik::Platform;
using Brennik::Testing::Progress;

namespace {

// Both stores must behave alike: every case runs on each.
struct StoreKind {
  const char* name;
  bool sqlite;
};

class Store : public Brennik::Testing::TempFolderTest, public ::testing::WithParamInterface<StoreKind> {
 protected:
  void SetUp() override {
    // The base class goes first because it makes the folder the SQLite store opens.
    TempFolderTest::SetUp();
    store = GetParam().sqlite ? OpenSqliteStore(folder) : NewMemoryStore();
  }
  void TearDown() override {
    // Closes the database before its folder is removed.
    store.reset();
    TempFolderTest::TearDown();
  }
  std::shared_ptr<KeyValueStore> store;
};

TEST_P(Store, BoolsRoundTripAndAnAbsentOneReadsFalse) {
  EXPECT_FALSE(store->HasKey("IsUnlockedOmake"));
  // A missing bool reads as false without an error, unlike a missing list or dictionary, so HasKey
  // is needed to tell it from a stored false.
  EXPECT_FALSE(store->LoadBool("IsUnlockedOmake"));
  store->SaveBool("IsUnlockedOmake", true);
  EXPECT_TRUE(store->HasKey("IsUnlockedOmake"));
  EXPECT_TRUE(store->LoadBool("IsUnlockedOmake"));
  EXPECT_EQ(store->LoadText("IsUnlockedOmake"), "true");
  store->SaveBool("IsUnlockedOmake", false);
  EXPECT_FALSE(store->LoadBool("IsUnlockedOmake"));
  EXPECT_EQ(store->LoadText("IsUnlockedOmake"), "false");
}

TEST_P(Store, IntListsRoundTripAsArrays) {
  // Includes both ends of the 32-bit range. The lowest is written as a subtraction because
  // 2147483648 does not fit an int before the minus sign applies.
  const std::vector<int> flags = {0, 1, 0, 0, 1, -7, 2147483647, -2147483647 - 1};
  store->SaveIntList("hintReleaseStates", flags);
  EXPECT_EQ(store->LoadIntList("hintReleaseStates"), flags);
  EXPECT_EQ(store->LoadText("hintReleaseStates"), "[0,1,0,0,1,-7,2147483647,-2147483648]");
  // A saved empty list loads as empty, while a key never saved throws.
  store->SaveIntList("empty", {});
  EXPECT_TRUE(store->LoadIntList("empty").empty());
}

TEST_P(Store, DictionariesRoundTripKeyedByMemberNameInOrder) {
  OrderedDict<Progress, int> states;
  states.Add(Progress::NoSet, 0);
  states.Add(Progress::IsClearMedalMystery, 1);  // out of value order: the stored order is kept
  states.Add(Progress::doGetMilk, 3);
  store->SaveDict("AllStates", states);
  // Keys are written by name and not by number, so doGetMilk appears as such and not as 100.
  EXPECT_EQ(store->LoadText("AllStates"), R"({"NoSet":0,"IsClearMedalMystery":1,"doGetMilk":3})");
  EXPECT_EQ((store->LoadDict<Progress, int>("AllStates")), states);

  OrderedDict<Progress, bool> flags;
  flags.Add(Progress::doGetMilk, true);
  flags.Add(Progress::doUseMilk, false);
  store->SaveDict("ItemFirstGetStates", flags);
  EXPECT_EQ(store->LoadText("ItemFirstGetStates"), R"({"doGetMilk":true,"doUseMilk":false})");
  EXPECT_EQ((store->LoadDict<Progress, bool>("ItemFirstGetStates")), flags);
}

TEST_P(Store, ASaveReplacesTheValueAndDeleteRemovesIt) {
  store->SaveIntList("k", {1});
  store->SaveIntList("k", {2, 3});
  EXPECT_EQ(store->LoadIntList("k"), (std::vector<int>{2, 3}));
  store->DeleteKey("k");
  EXPECT_FALSE(store->HasKey("k"));
  // The raw text load answers an absent key with no value, where the typed list load would throw.
  EXPECT_EQ(store->LoadText("k"), std::nullopt);
  store->DeleteKey("never-saved");  // no error
}

TEST_P(Store, LoadingAnAbsentListOrDictionaryIsAnErrorNotAnEmptyValue) {
  EXPECT_THROW(store->LoadIntList("answerReleaseStates"), std::out_of_range);
  EXPECT_THROW((store->LoadDict<Progress, int>("AllStates")), std::out_of_range);
}

TEST_P(Store, KeysAreDataNotSql) {
  // Pasted into a statement, this key would close the string and drop the table. It also holds a
  // double quote, a line break and non-ASCII text.
  const std::string key = "x'); DROP TABLE kv; --\"\n日本語";
  store->SaveBool(key, true);
  store->SaveBool("other", true);
  EXPECT_TRUE(store->LoadBool(key));
  EXPECT_TRUE(store->LoadBool("other"));
  // The key was not cut off at its quote.
  EXPECT_FALSE(store->HasKey("x"));
}

// A stored text and the load that must find it damaged.
struct Damage {
  const char* name;
  const char* text;
  // The loaded value is thrown away, since only the exception matters.
  std::function<void(KeyValueStore&)> load;
};

// These loads share the key "v", under which the test below stores each damaged text.
const std::function<void(KeyValueStore&)> kLoadBool = [](KeyValueStore& s) { s.LoadBool("v"); };
const std::function<void(KeyValueStore&)> kLoadList = [](KeyValueStore& s) { s.LoadIntList("v"); };
const std::function<void(KeyValueStore&)> kLoadStates = [](KeyValueStore& s) { s.LoadDict<Progress, int>("v"); };
const std::function<void(KeyValueStore&)> kLoadFlags = [](KeyValueStore& s) { s.LoadDict<Progress, bool>("v"); };

TEST_P(Store, AValueThatIsNotJsonOfTheExpectedShapeReadsAsDamaged) {
  // The number cases guard against silent conversion: 4294967296 is 2^32 and would wrap to 0 in 32
  // bits, -2147483649 is one below the lowest int, and 1e999 is too large for a double. Bools and
  // numbers are not taken for one another in either direction.
  const Damage cases[] = {
      {"not JSON", "{\"NoSet\":0,", kLoadStates},
      {"empty text", "", kLoadBool},
      {"bool as a number", "1", kLoadBool},
      {"bool as a string", "\"true\"", kLoadBool},
      {"list as an object", "{\"a\":1}", kLoadList},
      {"list entry a string", "[0,\"1\"]", kLoadList},
      {"list entry a fraction", "[0,1.5]", kLoadList},
      {"list entry beyond 32 bits", "[0,4294967296]", kLoadList},
      {"list entry below 32 bits", "[-2147483649]", kLoadList},
      {"dictionary as a list", "[0,0]", kLoadStates},
      {"dictionary with an unknown member", "{\"NoSet\":0,\"doGetCake\":1}", kLoadStates},
      {"dictionary value of the wrong type", "{\"NoSet\":true}", kLoadStates},
      {"dictionary value beyond 32 bits", "{\"NoSet\":9999999999}", kLoadStates},
      {"flag as a number", "{\"doGetMilk\":1}", kLoadFlags},
      {"bool beyond a double", "1e999", kLoadBool},
      {"list entry beyond a double", "[0,1e999]", kLoadList},
      {"dictionary value beyond a double", "{\"NoSet\":-1e999}", kLoadStates},
      {"flag beyond a double", "{\"doGetMilk\":1e999}", kLoadFlags},
      // The parser keeps one entry per name: the text holds more than the value would show.
      {"dictionary naming a member twice", "{\"NoSet\":0,\"doGetMilk\":1,\"NoSet\":2}", kLoadStates},
  };
  for (const auto& c : cases) {
    // SaveText takes the text as it is, valid JSON or not, and replaces that of the case before.
    store->SaveText("v", c.text);
    EXPECT_THROW(c.load(*store), DamagedValue) << c.name;
  }
}

TEST_P(Store, DamageIsReportedWithTheKey) {
  store->SaveText("AllStates", "[1,2]");
  // Caught by hand to read the message; FAIL is reached only if the load accepts the list.
  try {
    store->LoadDict<Progress, int>("AllStates");
    FAIL() << "no DamagedValue";
  } catch (const DamagedValue& e) {
    EXPECT_NE(std::string(e.what()).find("AllStates"), std::string::npos) << e.what();
  }
}

// Turns each parameter into a readable suffix, so a failure names the store it happened on.
INSTANTIATE_TEST_SUITE_P(Kinds, Store, ::testing::Values(StoreKind{"Memory", false}, StoreKind{"Sqlite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveStoreService, AWorldWithoutAStoreSaysSo) {
  World w;
  auto& service = w.Service<SaveStore>();
  // Until a store is assigned, get throws instead of handing out a reference to nothing.
  // Afterwards it gives access to that same store.
  EXPECT_THROW(service.get(), std::logic_error);
  service.store = NewMemoryStore();
  service.get().SaveBool("a", true);
  EXPECT_TRUE(service.store->LoadBool("a"));
}

}  // namespace
