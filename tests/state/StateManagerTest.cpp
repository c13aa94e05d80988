/*
 * Runs StateManager inside a harness and follows its two sets of data, the 63 int states under
 * "AllStates" and the 12 item flags under "ItemFirstGetStates". A typical test fills a store,
 * loads a scene so that the manager reads it in Awake, and then compares memory, stored JSON and
 * log lines. States reach the store at the end of a frame that wrote one, at a pause, at quit, or
 * through SaveStates. A changed item flag is not saved by a pause. The harness must outlive every
 * reference to the manager, and a scene change or restart ends such a reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/core/World.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/rx/Scheduler.h"
#include "state/GameCoreHarness.h"
#include "state/SaveAccess.h"
#include "state/StateManager.h"
#include "support/ProbeStore.h"
#include "support/RunGame.h"

namespace Brennik::Scripts::State {
namespace {

using Brennik::Testing::Harness;
using nlohmann::ordered_json;
using Testing::GameCoreOptions;
using Testing::Saved;

constexpr const char* kDamage = "データの破損を確認しました。再作成します。";
constexpr const char* kItemDamage = "アイテム初取得ステートデータの破損を確認しました。再作成します。";

// What the fixture's store starts new data with.
int FreshValue(StateName s) {
  if (s == StateName::doGetMilk) return 1;
  if (s == StateName::MedalInputTop) return 2;
  return 0;
}

// The callback is a plain function pointer, so only functions and lambdas without captures can be
// passed. The members are inserted in their declared order, which ordered_json keeps when it is
// dumped.
ordered_json AllStatesJson(int (*value)(StateName)) {
  ordered_json j = ordered_json::object();
  for (const auto& m : Platform::Members<StateName>()) j[std::string(m.name)] = value(m.value);
  return j;
}

ordered_json ItemsJson(bool value) {
  ordered_json j = ordered_json::object();
  for (const auto& m : Platform::Members<ItemName>()) j[std::string(m.name)] = value;
  return j;
}

// Compares whole lines on purpose. The text of kDamage is also the tail of kItemDamage, and
// "データ初期化開始" is the tail of the item line, so a substring search would confuse the messages about
// states with those about items.
bool HasLine(Harness& h, const std::string& text) {
  const auto lines = h.log().texts();
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

void ExpectFreshStates(const StateManager& sm, Platform::KeyValueStore& store) {
  // Stops before the loop could index past the member list. A failed ASSERT only returns from this
  // helper, so the calling test carries on.
  ASSERT_EQ(sm.allStates.Count(), 63u);
  std::size_t i = 0;
  for (const auto& [name, value] : sm.allStates) {
    EXPECT_EQ(name, Platform::Members<StateName>()[i++].value);
    EXPECT_EQ(value, FreshValue(name)) << Platform::EnumName(name);
  }
  EXPECT_EQ(Saved(store, "AllStates"), AllStatesJson(FreshValue));
}

void ExpectFreshItems(const StateManager& sm, Platform::KeyValueStore& store) {
  ASSERT_EQ(sm.itemFirstGetStates.Count(), 12u);
  for (const auto& [item, got] : sm.itemFirstGetStates) EXPECT_FALSE(got) << Platform::EnumName(item);
  EXPECT_EQ(Saved(store, "ItemFirstGetStates"), ItemsJson(false));
}

// Throws when there is no manager because ASSERT cannot be used in a function that returns a
// value. The reference is valid only as long as the loaded scene keeps its manager.
StateManager& LoadStore(Harness& h, const std::string& scene = "StateA") {
  h.LoadScene(scene);
  auto* sm = StateManager::Instance();
  if (!sm) throw std::runtime_error("no StateManager");
  return *sm;
}

TEST(StateManagerTest, FirstStartCreatesAndSavesBothWithTheExactLogLines) {
  Harness h(GameCoreOptions());
  auto& sm = LoadStore(h);
  ExpectFreshStates(sm, h.store());
  ExpectFreshItems(sm, h.store());

  // The whole log is compared, so the order counts: a start line, one line per state and an end
  // line, then the same for the items, which makes 65 + 14 = 79 lines.
  std::vector<std::string> expected{"データ初期化開始"};
  for (const auto& m : Platform::Members<StateName>()) expected.push_back("stateName: " + std::string(m.name));
  expected.push_back("データ初期化完了");
  expected.push_back("アイテム取得データ初期化開始");
  for (const auto& m : Platform::Members<ItemName>()) expected.push_back("itemName: " + std::string(m.name));
  expected.push_back("アイテム取得データ初期化完了");
  EXPECT_EQ(h.log().texts(), expected);
}

// Saved "AllStates" that cannot be used as it is: both kinds of data are made anew and saved, even
// intact item flags, after the first damage message.
struct DamagedStates {
  const char* what;
  std::string text;
};

std::string WithoutMember(StateName s) {
  auto j = AllStatesJson(FreshValue);
  j.erase(std::string(Platform::EnumName(s)));
  return j.dump();
}

// Each case breaks the saved text in one way. Where the other members are filled with 5, a value
// that no fresh state has, a load that kept part of the damaged data would show up in
// ExpectFreshStates.
std::vector<DamagedStates> DamagedCases() {
  auto extra = AllStatesJson([](StateName) { return 5; });
  extra["doGetUnicorn"] = 1;  // 64 entries
  // One name is removed and one added, 63 - 1 + 1 = 63, so a check of the count alone would accept
  // this text.
  auto renamed = ordered_json::parse(WithoutMember(StateName::doUseDriver));
  renamed["doGetUnicorn"] = 1;  // 63 entries, one member missing, one name of none
  auto wrongType = AllStatesJson([](StateName) { return 5; });
  wrongType["doGetMilk"] = "one";
  auto tooBig = AllStatesJson([](StateName) { return 5; });
  // 1LL << 40 is 1099511627776, far above the 2147483647 that a 32-bit int can hold, so a plain
  // narrowing would store a wrong number without any error.
  tooBig["doGetMilk"] = 1LL << 40;
  auto beyondDouble = AllStatesJson([](StateName) { return 5; }).dump();
  // The 13 characters replaced are exactly "doGetMilk" with its quotes, the colon and the 5. The
  // edit is made on the dumped text because a double cannot hold 1e999.
  beyondDouble.replace(beyondDouble.find("\"doGetMilk\":5"), 13, "\"doGetMilk\":1e999");
  // 64 entries written, one member twice: the parser alone would keep 63.
  auto twice = AllStatesJson([](StateName) { return 5; }).dump();
  // Inserts just before the closing brace. This too has to be done on the text, since a JSON
  // object in memory holds a key once.
  twice.insert(twice.size() - 1, ",\"doGetMilk\":6");
  return {
      {"62 entries", WithoutMember(StateName::IsClearPuddingMystery)},
      {"64 entries", extra.dump()},
      {"a missing member at the right count", renamed.dump()},
      {"a value of the wrong type", wrongType.dump()},
      {"a value beyond int", tooBig.dump()},
      {"a value beyond a double", beyondDouble},
      {"a member written twice", twice},
      {"not JSON", "{\"NoSet\": 0,"},
      {"not a dictionary", "[0, 1, 2]"},
  };
}

TEST(StateManagerTest, DamagedStatesRecreateStatesAndItemFlags) {
  for (const auto& c : DamagedCases()) {
    SCOPED_TRACE(c.what);
    auto store = Platform::NewMemoryStore();
    store->SaveText("AllStates", c.text);
    // The flags are intact and all true, so finding them false afterwards proves that they were
    // recreated together with the states.
    store->SaveText("ItemFirstGetStates", ItemsJson(true).dump());
    auto o = GameCoreOptions();
    o.store = store;
    Harness h(o);
    auto& sm = LoadStore(h);

    const auto lines = h.log().texts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), kDamage);
    EXPECT_EQ(lines[1], "データ初期化開始");
    EXPECT_EQ(h.log().Count("アイテム取得データ初期化開始"), 1);
    // The items are reset because of the states, not because of damage of their own, so their own
    // damage message must not appear.
    EXPECT_FALSE(HasLine(h, kItemDamage));
    ExpectFreshStates(sm, *store);
    ExpectFreshItems(sm, *store);
  }
}

TEST(StateManagerTest, ALoadThatFailsNeverSavesOverTheStore) {
  // Either of the two loads can be the one that fails, and neither failure may cost the player the
  // data of either key.
  for (const char* key : {"AllStates", "ItemFirstGetStates"}) {
    SCOPED_TRACE(key);
    auto store = std::make_shared<Brennik::Testing::ProbeStore>(key);
    const auto states = AllStatesJson([](StateName s) { return s == StateName::doGetPhotoA ? 1 : 0; }).dump();
    const auto items = ItemsJson(true).dump();
    store->SaveText("AllStates", states);
    store->SaveText("ItemFirstGetStates", items);
    auto o = GameCoreOptions();
    o.store = store;
    Harness h(o);
    h.LoadScene("StateA");  // the runtime reports the failed Awake and goes on
    // After a failed load the manager's memory does not hold the saved progress, so saving it
    // would replace good data. Explicit saves, a pause and a quit are all tried; the last two run
    // even when no manager is found.
    if (auto* sm = StateManager::Instance()) {
      sm->SaveStates();
      sm->SaveItemFirstGetStates();
    }
    h.Pause();
    h.app().Quit();
    // Reads through inner() to compare the text that is actually stored, without going through the
    // probe that made the load fail.
    EXPECT_EQ(*store->inner().LoadText("AllStates"), states);
    EXPECT_EQ(*store->inner().LoadText("ItemFirstGetStates"), items);
  }
}

TEST(StateManagerTest, IntactStatesLoadInMemberOrderWithoutSavingOrLogging) {
  auto store = Platform::NewMemoryStore();
  // Stored in another order than the members'.
  ordered_json reversed = ordered_json::object();
  const auto members = Platform::Members<StateName>();
  // Each value depends on its member, the number modulo 7, so a loader that paired values with
  // names by position instead of by key would be caught by the loop below.
  for (auto it = members.rbegin(); it != members.rend(); ++it)
    reversed[std::string(it->name)] = static_cast<int>(it->value) % 7;
  store->SaveText("AllStates", reversed.dump());
  ordered_json items = ItemsJson(false);
  items["Hammer"] = true;
  store->SaveText("ItemFirstGetStates", items.dump());
  auto o = GameCoreOptions();
  o.store = store;
  Harness h(o);
  auto& sm = LoadStore(h);

  ASSERT_EQ(sm.allStates.Count(), 63u);
  std::size_t i = 0;
  for (const auto& [name, value] : sm.allStates) {
    EXPECT_EQ(name, members[i++].value);
    EXPECT_EQ(value, static_cast<int>(name) % 7);
  }
  EXPECT_TRUE(sm.itemFirstGetStates.at(ItemName::Hammer));
  EXPECT_FALSE(sm.itemFirstGetStates.at(ItemName::Money));
  EXPECT_TRUE(h.log().texts().empty());
  // The text is still in reversed order, so even a save of the same values in member order would
  // be noticed.
  EXPECT_EQ(*store->LoadText("AllStates"), reversed.dump());  // loading writes nothing
}

struct ItemCase {
  const char* what;
  std::optional<std::string> text;  // none: the key is absent
  bool damageMessage;
};

TEST(StateManagerTest, ItemFlagsMissingOrDamagedAreRecreatedAloneKeepingTheStates) {
  ordered_json eleven = ItemsJson(true);
  eleven.erase("Driver");
  // An absent key is treated as item data that was never made, without a damage message. The text
  // "true" is valid JSON but no dictionary, and counts as damage.
  const std::vector<ItemCase> cases{
      {"absent", std::nullopt, false},
      {"11 entries", eleven.dump(), true},
      {"unreadable", "true", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto store = Platform::NewMemoryStore();
    // Every state but one is 0, including doGetMilk, which fresh data would set to 1. Recreating
    // the states by mistake would therefore change the stored JSON.
    const auto states = AllStatesJson([](StateName s) { return s == StateName::doGetHammer ? 1 : 0; });
    store->SaveText("AllStates", states.dump());
    if (c.text) store->SaveText("ItemFirstGetStates", *c.text);
    auto o = GameCoreOptions();
    o.store = store;
    Harness h(o);
    auto& sm = LoadStore(h);

    EXPECT_EQ(sm.allStates.Get(StateName::doGetHammer), 1);
    EXPECT_FALSE(HasLine(h, "データ初期化開始"));
    EXPECT_FALSE(HasLine(h, kDamage));
    const auto lines = h.log().texts();
    ASSERT_FALSE(lines.empty());
    if (c.damageMessage) {
      EXPECT_EQ(lines.front(), kItemDamage);
      EXPECT_EQ(lines[1], "アイテム取得データ初期化開始");
    } else {
      EXPECT_EQ(lines.front(), "アイテム取得データ初期化開始");
    }
    ExpectFreshItems(sm, *store);
    EXPECT_EQ(Saved(*store, "AllStates"), states);
  }
}

TEST(StateManagerTest, PauseSavesTheStatesResumeAndItemFlagsDoNot) {
  Harness h(GameCoreOptions());
  auto& sm = LoadStore(h);
  h.Step();
  sm.allStates[StateName::CookieInputStar] = 3;
  sm.itemFirstGetStates.at(ItemName::Milk) = true;
  h.log().Clear();
  // The harness runs one frame after the pause, so the exact log below covers the pause callback
  // and that frame.
  h.Pause();
  EXPECT_EQ(h.log().texts(), std::vector<std::string>{"OnApplicationPause"});
  EXPECT_EQ(Saved(h.store(), "AllStates")["CookieInputStar"], 3);
  // The flag is true in memory but still false in the store, because a pause leaves the item flags
  // alone.
  EXPECT_EQ(Saved(h.store(), "ItemFirstGetStates")["Milk"], false);

  // Resume only logs (the store is written directly, so no frame's end saves it either).
  h.store().SaveText("AllStates", R"({"NoSet":0})");
  // The text just stored has a single entry, so any save by the manager would replace it with all
  // 63 and fail the last check.
  h.log().Clear();
  h.Resume();
  EXPECT_EQ(h.log().texts(), std::vector<std::string>{"OnApplicationPause"});
  EXPECT_EQ(*h.store().LoadText("AllStates"), R"({"NoSet":0})");
}

TEST(StateManagerTest, EveryFrameThatWritesAStateEndsWithOneSave) {
  auto store = std::make_shared<Brennik::Testing::ProbeStore>();
  auto o = GameCoreOptions();
  o.store = store;
  Harness h(o);
  auto& sm = LoadStore(h);
  h.Step();
  // Creating the data has already saved it, so the checks below count from this number instead of
  // from zero.
  const int created = store->Saves("AllStates");

  h.Step(3);
  EXPECT_EQ(store->Saves("AllStates"), created) << "a frame without a write saves nothing";

  // Two writes in one frame: one save, holding both, before any pause or quit (a crash keeps it).
  sm.allStates[StateName::doGetPhotoA] = 1;
  sm.allStates[StateName::CookieInputStar] = 2;
  h.Step();
  EXPECT_EQ(store->Saves("AllStates"), created + 1);
  EXPECT_EQ(Saved(*store, "AllStates")["doGetPhotoA"], 1);
  EXPECT_EQ(Saved(*store, "AllStates")["CookieInputStar"], 2);

  // A write late in the frame (a timer, after every Update) is saved at the end of that frame.
  Platform::Rx::StartTimer(sm, 0.01, [&] { sm.allStates[StateName::doGetPhotoB] = 1; });
  // One harness frame lasts 1/60 s, about 0.0167 s, which is longer than the 0.01 s timer, so the
  // timer fires within this step.
  h.Step();
  EXPECT_EQ(Saved(*store, "AllStates")["doGetPhotoB"], 1);
  EXPECT_EQ(store->Saves("AllStates"), created + 2);

  // A save made at one of the fixed moments leaves nothing for the frame's end.
  sm.allStates[StateName::doGetMoney] = 1;
  // Saves at once and also settles the pending write. If it did not, the next step would save
  // again and the count would be created + 4.
  sm.SaveStates();
  h.Step();
  EXPECT_EQ(store->Saves("AllStates"), created + 3);
}

TEST(StateManagerTest, AProcessKilledAfterAFrameKeepsWhatThatFrameWrote) {
  // The "threadsafe" style would run the test again from its start in the child, which would then
  // call FreshDir itself.
  GTEST_FLAG_SET(death_test_style, "fast");  // the child must see this folder, made before the fork
  const auto folder = Brennik::Testing::FreshDir("killed-after-a-frame");
  // The block runs in a child process. SIGKILL cannot be caught, so no destructor and no quit
  // handler gets a chance to save, and only what the store already holds survives. The parent
  // opens the database after the child has ended.
  EXPECT_EXIT(
      {
        auto o = GameCoreOptions();
        o.store = Platform::OpenSqliteStore(folder);
        Harness h(o);
        auto& sm = LoadStore(h);
        h.Step();
        sm.allStates[StateName::doGetPhotoA] = 1;  // no puzzle solved, no pause: only the frame's end saves
        h.Step();
        std::raise(SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  auto store = Platform::OpenSqliteStore(folder);
  EXPECT_EQ(Saved(*store, "AllStates")["doGetPhotoA"], 1);
  // Closes the database before its folder is deleted.
  store.reset();
  std::filesystem::remove_all(folder);
}

TEST(StateManagerTest, ASaveThatFailsAtTheEndOfAFrameIsSaidOnceAndTriedAgain) {
  auto store = std::make_shared<Brennik::Testing::ProbeStore>();
  auto o = GameCoreOptions();
  o.store = store;
  Harness h(o);
  auto& sm = LoadStore(h);
  h.Step();
  store->failSaves = true;
  for (int i = 0; i < 3; ++i) {
    // Writes 0, 1 and 2 in three frames whose saves all fail, so the single log line covers three
    // failures.
    sm.allStates[StateName::doGetHammer] = i;
    h.Step();
  }
  EXPECT_EQ(h.log().Count("The progress could not be saved: disk full"), 1);
  store->failSaves = false;
  // Nothing is written before this step. The failed save must have stayed pending for the 2 of the
  // last round to reach the store.
  h.Step();
  EXPECT_EQ(Saved(*store, "AllStates")["doGetHammer"], 2);
}

// The frame's end-of-frame save belongs to the manager and goes with it, so a write made before it
// is destroyed in that frame is saved on its way out.
TEST(StateManagerTest, AStoreDestroyedBeforeTheFrameEndsSavesWhatWasWrittenFirst) {
  struct Case {
    const char* what;
    // Does the write and the Destroy calls within one frame. The caller then runs the step that
    // carries the destruction out.
    std::function<void(Harness&, StateManager&)> writeThenDestroy;
  };
  const Case cases[] = {
      {"written in the frame",
       [](Harness& h, StateManager& sm) {
         sm.allStates[StateName::doGetPhotoA] = 1;
         h.world().Destroy(sm.gameObject());
       }},
      {"written by an object destroyed just before it",
       [](Harness& h, StateManager& sm) {
         auto* leaving = h.world().Spawn("Leaving");
         // The write happens while "Leaving" is being destroyed, which is later than the Destroy
         // calls but still ahead of the manager. The order of the two Destroy calls below is
         // therefore part of the case.
         Platform::Disposable([&sm] { sm.allStates[StateName::doGetPhotoA] = 1; }).AddTo(leaving);
         h.world().Destroy(leaving);
         h.world().Destroy(sm.gameObject());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(GameCoreOptions());
    auto& sm = LoadStore(h);
    h.Step();
    c.writeThenDestroy(h, sm);
    h.Step();
    // From here on sm refers to an object that no longer exists, so the result is read from the
    // store alone.
    ASSERT_EQ(StateManager::Registered(), nullptr) << "the store is gone";
    EXPECT_EQ(Saved(h.store(), "AllStates")["doGetPhotoA"], 1);
  }
}

TEST(StateManagerTest, QuitSavesAndTheNextRunReadsTheSavedStates) {
  Harness h(GameCoreOptions());
  auto& sm = LoadStore(h);
  // Taken before the restart because sm does not survive it. A different id later shows that the
  // values come from a new manager and not from the old one still in memory.
  const int firstId = sm.gameObject()->GetInstanceID();
  sm.allStates[StateName::IsClearCookieMystery] = 1;
  // No frame is stepped and nothing is saved by hand after the write, so the value depends on the
  // save at quit.
  h.Restart("StateA");
  EXPECT_TRUE(HasLine(h, "OnApplicationQuit"));
  auto* again = StateManager::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->gameObject()->GetInstanceID(), firstId);
  EXPECT_EQ(again->allStates.Get(StateName::IsClearCookieMystery), 1);
}

TEST(StateManagerTest, ADuplicateStoreDestroysItselfLoadsNothingAndNeverSaves) {
  Harness h(GameCoreOptions());
  h.LoadScene("TwoStores");
  ASSERT_EQ(h.world().roots().size(), 2u);
  auto* first = h.world().roots()[0]->GetComponent<StateManager>();
  auto* second = h.world().roots()[1]->GetComponent<StateManager>();
  EXPECT_EQ(second->gameObject()->name(), "Second");
  EXPECT_EQ(StateManager::Instance(), first);
  // The duplicate stays empty. A save from it would wipe the progress, which is why the pause
  // below is tried while it is still waiting to be destroyed.
  EXPECT_EQ(second->allStates.Count(), 0u);
  EXPECT_TRUE(second->gameObject()->isPendingDestroy());
  const auto lines = h.log().texts();
  // Counts whole lines, because the matching item line ends in the same text.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "データ初期化開始"), 1);

  // The app goes to the background before the duplicate is gone: its empty states must not win.
  first->allStates[StateName::doGetMoney] = 1;
  h.Pause();
  EXPECT_EQ(Saved(h.store(), "AllStates").size(), 63u);
  EXPECT_EQ(Saved(h.store(), "AllStates")["doGetMoney"], 1);
  // The frame that the harness runs after the pause has carried out the pending destruction.
  EXPECT_EQ(h.world().roots().size(), 1u);
}

TEST(StateManagerTest, AfterASceneChangeInstanceIsTheNewScenesStore) {
  Harness h(GameCoreOptions());
  auto& a = LoadStore(h, "StateA");
  a.allStates[StateName::doGetBottle] = 1;
  // Saved by hand because the next manager reads the store while its scene loads, before any frame
  // has ended. The reference a must not be used after that load.
  a.SaveStates();
  h.LoadScene("StateB");
  auto* b = StateManager::Instance();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->gameObject()->name(), "StoreB");
  EXPECT_EQ(b->allStates.Get(StateName::doGetBottle), 1);
}

TEST(StateManagerTest, RecreatingCallsNoObserverAndKeepsRegistrations) {
  Harness h(GameCoreOptions());
  auto& sm = LoadStore(h);
  std::vector<int> seen;
  sm.allStates.RegistCallback(StateName::doGetMilk, [&](int v) { seen.push_back(v); });
  // Moves the state away from its fresh value of 1, so recreating it is a real change from 0 to 1
  // that the observer must not hear about.
  sm.allStates[StateName::doGetMilk] = 0;
  sm.CreateNewStateData();
  sm.CreateNewItemFirstGetData();
  EXPECT_EQ(seen, std::vector<int>{0});
  EXPECT_EQ(sm.allStates.Get(StateName::doGetMilk), 1);
  // An ordinary write reaches the observer again, so recreating the data kept the registration.
  sm.allStates[StateName::doGetMilk] = 2;
  EXPECT_EQ(seen, (std::vector<int>{0, 2}));
}

TEST(StateManagerTest, DeveloperAidsWriteThroughTheIndexerAndLogEveryState) {
  Harness h(GameCoreOptions());
  auto& sm = LoadStore(h);
  int got = -1;
  sm.allStates.RegistCallback(StateName::PuddingInputRight, [&](int v) { got = v; });
  // The two fields are the input of ManualChangeState. The observer receiving 4 shows that the
  // value goes through the notifying indexer.
  sm.changeStateName = StateName::PuddingInputRight;
  sm.changeState = 4;
  sm.ManualChangeState();
  EXPECT_EQ(got, 4);

  h.log().Clear();
  sm.StatesLog();
  const auto lines = h.log().texts();
  ASSERT_EQ(lines.size(), 63u);
  EXPECT_EQ(lines.front(), "NoSet: 0");
  EXPECT_EQ(lines[1], "doGetMilk: 1");
  EXPECT_EQ(lines.back(), "IsClearPuddingMystery: 0");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "PuddingInputRight: 4"), lines.end());
}

TEST(StateManagerTest, ExpectStateCommandComparesTheStoreAndNamesWhatItGot) {
  Harness h(GameCoreOptions());
  LoadStore(h);
  Platform::ScriptCommands commands;
  RegisterStateScriptCommands(commands);
  Platform::ScriptRunner runner(h.app(), commands, {});
  EXPECT_NO_THROW(runner.RunLine("expect-state doGetMilk 1"));
  EXPECT_NO_THROW(runner.RunLine("expect-state MedalInputTop 2"));
  struct Bad {
    const char* line;
    const char* message;
  };
  // One line for each way to fail: a state with another value, a name that is no state, and a
  // value that is no number.
  for (const Bad& b : {Bad{"expect-state doGetMilk 0", "expected doGetMilk = 0, got 1"},
                       Bad{"expect-state doGetUnicorn 0", "expected a state name, got \"doGetUnicorn\""},
                       Bad{"expect-state doGetMilk one", "expected a whole number, got \"one\""}}) {
    // EXPECT_THROW would check only the type, so the exception is caught here to compare its
    // message. The failure after RunLine is reached only if nothing was thrown.
    try {
      runner.RunLine(b.line);
      ADD_FAILURE() << b.line << " passed";
    } catch (const Platform::ScriptFailure& e) {
      EXPECT_EQ(std::string(e.what()), b.message) << b.line;
    }
  }
}

TEST(StateManagerTest, GameStateFlagsAreBooleansUnderTheMemberNames) {
  Harness h(GameCoreOptions());
  // The functions take no store and work on that of the running app, so the harness has to exist
  // first. A flag that was never saved reads as false.
  EXPECT_FALSE(LoadGameState(GameStateName::doWatchHowto));
  SaveGameState(GameStateName::doWatchHowto, true);
  EXPECT_TRUE(LoadGameState(GameStateName::doWatchHowto));
  EXPECT_EQ(*h.store().LoadText("doWatchHowto"), "true");
  EXPECT_FALSE(LoadGameState(GameStateName::IsUnlockedOmake));

  // A JSON string where a boolean belongs, and a number too large for a double. Both must read as
  // false and leave a log line that names the key.
  for (const char* damaged : {"\"yes\"", "1e999"}) {
    SCOPED_TRACE(damaged);
    h.log().Clear();
    h.store().SaveText("IsUnlockedOmake", damaged);
    EXPECT_FALSE(LoadGameState(GameStateName::IsUnlockedOmake));
    EXPECT_TRUE(h.log().Contains("IsUnlockedOmake"));
  }
}

}  // namespace
}  // namespace Brennik::Scripts::State
