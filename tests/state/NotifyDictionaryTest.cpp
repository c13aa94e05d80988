/*
 * Pins how NotifyDictionary ties writes to callbacks, using int keys and values. A write through
 * the indexer stores the value first and then calls the callbacks of that key in the order of
 * registration, while Add and Clear call none. Registrations are kept apart from the entries, so
 * one can come before its key has a value and can outlast a Clear. The callbacks record into local
 * variables, whose contents the tests then compare.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "state/NotifyDictionary.h"

namespace Brennik::Scripts::State {
namespace {

using Dict = NotifyDictionary<int, int>;

TEST(NotifyDictionaryTest, WriteCallsEveryCallbackOfTheKeyInOrderWithTheNewValue) {
  Dict d;
  std::vector<std::string> calls;
  d.RegistCallback(1, [&](int v) { calls.push_back("A" + std::to_string(v)); });
  d.RegistCallback(1, [&](int v) { calls.push_back("B" + std::to_string(v)); });
  d.RegistCallback(2, [&](int v) { calls.push_back("other" + std::to_string(v)); });

  d[1] = 1;
  d[1] = 1;  // the same value notifies again
  EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "A1", "B1"}));
  EXPECT_EQ(d.Get(1), 1);
}

TEST(NotifyDictionaryTest, CallbackSeesTheStateAfterTheWriteAndNestedWritesNotifyAtOnce) {
  Dict d;
  std::vector<std::string> calls;
  d.RegistCallback(1, [&](int v) {
    calls.push_back("1 sees " + std::to_string(d.Get(1)));
    // This write sits between the two log entries of the outer callback, so a notification that
    // was queued instead of run at once would put "2 got 30" after "1 done".
    d[2] = v * 10;
    calls.push_back("1 done");
  });
  d.RegistCallback(2, [&](int v) { calls.push_back("2 got " + std::to_string(v)); });

  d[1] = 3;
  EXPECT_EQ(calls, (std::vector<std::string>{"1 sees 3", "2 got 30", "1 done"}));
}

TEST(NotifyDictionaryTest, CallbackForAKeyWithoutValueRunsOnItsFirstIndexerWrite) {
  Dict d;
  int got = -1;
  d.RegistCallback(5, [&](int v) { got = v; });
  EXPECT_FALSE(d.ContainsKey(5));
  d[5] = 7;
  EXPECT_EQ(got, 7);
}

TEST(NotifyDictionaryTest, AddClearAndRefillNotifyNothingAndKeepRegistrations) {
  Dict d;
  int calls = 0;
  d.RegistCallback(1, [&](int) { ++calls; });
  d.Add(1, 1);
  // The registration has to outlive this call, which is what the single counted call after the
  // last write shows.
  d.Clear();
  d.Add(1, 2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(d.Get(1), 2);
  d[1] = 3;
  EXPECT_EQ(calls, 1);
}

TEST(NotifyDictionaryTest, DisposingRemovesExactlyThatRegistrationOnce) {
  Dict d;
  std::vector<std::string> calls;
  auto a = d.RegistCallback(1, [&](int) { calls.push_back("A"); });
  auto a2 = d.RegistCallback(1, [&](int) { calls.push_back("A"); });  // a second registration of the same thing
  d.RegistCallback(1, [&](int) { calls.push_back("B"); });

  a.Dispose();
  a.Dispose();  // the second dispose removes nothing more
  auto copy = a2;
  copy.Dispose();
  a2.Dispose();  // copies share one release
  d[1] = 0;
  // B still being called shows that the repeated disposals above did not go on to remove a
  // registration they do not own.
  EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

TEST(NotifyDictionaryTest, AfterEveryCallbackIsReleasedNothingIsCalledAndRegisteringAgainWorks) {
  Dict d;
  int first = 0, second = 0;
  auto h = d.RegistCallback(1, [&](int) { ++first; });
  h.Dispose();
  d[1] = 1;
  EXPECT_EQ(first, 0);
  EXPECT_EQ(d.CallbackCount(1), 0u);
  d.RegistCallback(1, [&](int) { ++second; });
  d[1] = 2;
  EXPECT_EQ(second, 1);
}

TEST(NotifyDictionaryTest, ChangesDuringANotificationTakeEffectFromTheNextWrite) {
  Dict d;
  std::vector<std::string> calls;
  // Declared ahead of the first callback so that it can be captured, and assigned only after the
  // second registration hands out its handle.
  Dict::NotifyDisposer later;
  bool registered = false;
  d.RegistCallback(1, [&](int) {
    calls.push_back("A");
    if (!registered) {
      registered = true;
      d.RegistCallback(1, [&](int) { calls.push_back("new"); });
      later.Dispose();  // released while the notification runs: still called this time
    }
  });
  later = d.RegistCallback(1, [&](int) { calls.push_back("released"); });

  d[1] = 1;
  // A write notifies the callbacks that were registered when it began: "new" is left out of this
  // round although it was registered during it.
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "released"}));
  calls.clear();
  d[1] = 2;
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "new"}));
}

TEST(NotifyDictionaryTest, AThrowingCallbackStopsTheRestAndReachesTheWriter) {
  Dict d;
  bool after = false;
  d.RegistCallback(1, [](int) { throw std::runtime_error("observer failed"); });
  d.RegistCallback(1, [&](int) { after = true; });
  // The exception comes out of the assignment itself, so code that writes a key has to expect the
  // failures of its observers.
  EXPECT_THROW(d[1] = 4, std::runtime_error);
  EXPECT_FALSE(after);
  EXPECT_EQ(d.Get(1), 4);  // the value stays stored
}

TEST(NotifyDictionaryTest, ReadingAnAbsentKeyFailsAndDoesNotCreateIt) {
  Dict d;
  EXPECT_THROW(d.Get(9), std::out_of_range);
  // Initialising an int makes this a read. A std::map would insert a zero for the absent key here,
  // which the two checks below rule out.
  EXPECT_THROW({ [[maybe_unused]] int v = d[9]; }, std::out_of_range);
  EXPECT_FALSE(d.ContainsKey(9));
  EXPECT_EQ(d.Count(), 0u);
}

TEST(NotifyDictionaryTest, AddOfAPresentKeyFails) {
  Dict d;
  d.Add(1, 1);
  EXPECT_THROW(d.Add(1, 2), std::invalid_argument);
  EXPECT_EQ(d.Get(1), 1);
}

TEST(NotifyDictionaryTest, IteratesInInsertionOrderAndOverwritesKeepThePlace) {
  Dict d;
  d.Add(30, 0);
  d.Add(10, 1);
  d[20] = 2;
  d[30] = 3;
  std::vector<std::pair<int, int>> seen;
  for (const auto& [k, v] : d) seen.emplace_back(k, v);
  // Sorting by key and moving an overwritten entry to the end would both give 30 last, so the
  // expected order excludes either behaviour.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{30, 3}, {10, 1}, {20, 2}}));
}

TEST(NotifyDictionaryTest, ClearAllCallbackLeavesOldHandlesHarmless) {
  Dict d;
  int calls = 0;
  auto h = d.RegistCallback(1, [&](int) { ++calls; });
  d.ClearAllCallback();
  // The registration behind this handle is already gone, so the call has nothing to remove.
  h.Dispose();
  d.RegistCallback(1, [&](int) { ++calls; });
  d[1] = 1;
  EXPECT_EQ(calls, 1);
}

TEST(NotifyDictionaryTest, ProxyAssignmentFromAnotherKeyReadsThenWrites) {
  Dict d;
  d.Add(1, 5);
  int got = 0;
  d.RegistCallback(2, [&](int v) { got = v; });
  // Both sides are indexer expressions, so the assignment has to carry the value 5 across and
  // notify key 2, not just copy one accessor onto the other.
  d[2] = d[1];
  EXPECT_EQ(got, 5);
  EXPECT_EQ(d.Get(2), 5);
}

}  // namespace
}  // namespace Brennik::Scripts::State
