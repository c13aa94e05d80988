/*
 * Drives timers, next-frame actions, work from other threads and subject subscriptions through a
 * world stepped by hand. Time moves only when a test calls Frame or RunFor, so results depend on
 * the number of frames and not on the real clock. Actions mostly bump a local counter captured by
 * reference, which the test compares before and after the frames that should trigger them. Timers
 * are bound to an Owner component, and several tests destroy that component or its object to see
 * the actions stop.
 */
#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "platform/core/World.h"
#include "platform/rx/MainThreadQueue.h"
#include "platform/rx/Scheduler.h"
#include "platform/rx/Subject.h"

using namespace Brennik::Platform;

namespace {
// The order matters to the tests: posted work is drained before starts and updates, and the
// scheduler advances after the updates, once BeginFrame has moved the clock by dt.
void Frame(World& w, float dt = 1.0f / 60) {
  w.BeginFrame(dt);
  w.Service<Rx::MainThreadQueue>().Drain();
  w.RunStarts();
  w.RunUpdates();
  w.Service<Rx::Scheduler>().Advance();
  w.EndOfFrame();
}
// Rounds to the nearest whole frame at 60 per second: 0.48 s gives 28.8 + 0.5, cut to 29 frames,
// and 0.05 s gives 3.
void RunFor(World& w, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame(w);
}
struct Owner : Component {};
}  // namespace

// The first run is 29 frames, about 0.483 s, and the second brings it to 32 frames, about 0.533 s,
// so 0.5 s falls between the two checks. The last second shows that the timer does not repeat.
// StartTimer's handle is dropped here, which does not cancel the timer.
TEST(Scheduler, TimerFiresOnceWhenTheClockReachesItsTime) {
  World w;
  auto* owner = w.Spawn("o")->AddComponent<Owner>();
  int fired = 0;
  Rx::StartTimer(*owner, 0.5, [&] { ++fired; });
  RunFor(w, 0.48);
  EXPECT_EQ(fired, 0);
  RunFor(w, 0.05);
  EXPECT_EQ(fired, 1);
  RunFor(w, 1);
  EXPECT_EQ(fired, 1);
}

TEST(Scheduler, IntervalRepeatsAndDisposeStopsIt) {
  World w;
  auto* owner = w.Spawn("o")->AddComponent<Owner>();
  int fired = 0;
  auto d = Rx::StartInterval(*owner, 0.5, [&] { ++fired; });
  // 121 frames, about 2.017 s: one frame past the fourth firing at 2.0 s, so float rounding in the
  // summed clock cannot lose it.
  RunFor(w, 2.01);
  EXPECT_EQ(fired, 4);
  d.Dispose();
  RunFor(w, 1);
  EXPECT_EQ(fired, 4);
}

TEST(Scheduler, TimersEndWithTheirObject) {
  World w;
  auto* o = w.Spawn("o");
  auto* owner = o->AddComponent<Owner>();
  int fired = 0;
  Rx::StartTimer(*owner, 0.1, [&] { ++fired; });
  Rx::StartInterval(*owner, 0.1, [&] { ++fired; });
  // Destroyed before a single frame has run. Both actions would fall due about six frames into the
  // following second.
  w.Destroy(o);
  RunFor(w, 1);
  EXPECT_EQ(fired, 0);
}

TEST(Scheduler, TimersBoundToAComponentEndWhenOnlyTheComponentIsDestroyed) {
  // The timer's action usually captures its component; firing it after the component is freed
  // would touch freed memory.
  World w;
  auto* o = w.Spawn("o");
  auto* owner = o->AddComponent<Owner>();
  auto* other = o->AddComponent<Owner>();
  int fired = 0, otherFired = 0;
  Rx::StartTimer(*owner, 0.1, [&] { ++fired; });
  Rx::StartInterval(*owner, 0.1, [&] { ++fired; });
  Rx::StartTimer(*other, 0.1, [&] { ++otherFired; });
  w.Destroy(owner);
  RunFor(w, 1);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(otherFired, 1);  // the object and its other components keep theirs
}

TEST(Scheduler, NextFrameRunsInTheFollowingFrameOnly) {
  World w;
  auto* owner = w.Spawn("o")->AddComponent<Owner>();
  Frame(w);
  int fired = 0;
  Rx::NextFrame(*owner, [&] { ++fired; });
  // Advancing without BeginFrame leaves the world in the frame where the action was asked for, so
  // the action must wait even though the scheduler steps again.
  w.Service<Rx::Scheduler>().Advance();  // the same frame's timer step
  EXPECT_EQ(fired, 0);
  Frame(w);
  EXPECT_EQ(fired, 1);
}

TEST(MainThreadQueue, WorkPostedFromOtherThreadsRunsOnTheNextFrame) {
  World w;
  auto& queue = w.Service<Rx::MainThreadQueue>();
  std::atomic<int> posted{0};
  // Plain variables are enough although four threads post: the posted work touches them only when
  // Frame drains the queue on the main thread.
  int ran = 0;
  const auto mainId = std::this_thread::get_id();
  bool allOnMain = true;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) {
        queue.Post([&] {
          ++ran;
          allOnMain = allOnMain && std::this_thread::get_id() == mainId;
        });
        ++posted;
      }
    });
  // Joining first puts all 4 x 100 items in the queue before the single Frame, and the check for 0
  // shows that Post does not run the work itself.
  for (auto& t : threads) t.join();
  EXPECT_EQ(ran, 0);
  Frame(w);
  EXPECT_EQ(ran, 400);
  EXPECT_TRUE(allOnMain);
}

namespace {
// Each N is a type of its own, so asking the world for Filler<N> makes it add one more service.
template <int N>
struct Filler {
  explicit Filler(World&) {}
};
// Expands to one Service call for each number in the sequence, 64 in the test below.
template <int... N>
void AddFillers(World& w, std::integer_sequence<int, N...>) {
  (w.Service<Filler<N>>(), ...);
}
}  // namespace

TEST(Scheduler, NextFrameFromAnotherThreadWhileTheMainThreadCreatesServices) {
  // The worker must not look services up: the main thread may be adding one at that moment
  // (the thread sanitizer build reports the race).
  World w;
  // Looked up before the worker starts; the worker uses only this reference.
  auto& scheduler = w.Service<Rx::Scheduler>();
  int ran = 0;
  std::thread worker([&] {
    for (int i = 0; i < 200; ++i) scheduler.NextFrameFromAnyThread([&] { ++ran; });
  });
  AddFillers(w, std::make_integer_sequence<int, 64>{});
  // After the join the 200 actions are all handed over, so one frame must run them all. They run
  // on the main thread, so ran needs no lock.
  worker.join();
  Frame(w);
  EXPECT_EQ(ran, 200);
}

TEST(Subject, SubscribersInOrderAndSubscriptionsEndWithTheirObject) {
  World w;
  auto* a = w.Spawn("a");
  Rx::Subject<int> subject;
  std::vector<std::string> got;
  // AddTo ties this subscription to object a, while the next one is held by a handle. Destroying a
  // therefore silences only the first: 1 reaches both, 2 reaches b alone.
  subject.Subscribe([&](int v) { got.push_back("a" + std::to_string(v)); }).AddTo(a);
  auto keep = subject.Subscribe([&](int v) { got.push_back("b" + std::to_string(v)); });
  subject.OnNext(1);
  w.Destroy(a);
  w.EndOfFrame();
  subject.OnNext(2);
  keep.Dispose();
  // A second Dispose must do no harm.
  keep.Dispose();
  subject.OnNext(3);
  EXPECT_EQ(got, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(Subject, SubscriberDisposedDuringNotificationIsNotCalledAfterwards) {
  Rx::Signal signal;
  int second = 0;
  // Declared before the first subscriber, whose action captures it by reference while still empty.
  // The handle is filled in afterwards, so the first action ends the second subscription in the
  // middle of the same OnNext.
  Brennik::Platform::Disposable d2;
  signal.Subscribe([&] { d2.Dispose(); });
  d2 = signal.Subscribe([&] { ++second; });
  signal.OnNext();
  EXPECT_EQ(second, 0);
}

TEST(Scheduler, HandlesOfFiredTimersCountAsDisposedSoOwnersCanDropThem) {
  World w;
  auto* owner = w.Spawn("o")->AddComponent<Owner>();
  auto fired = Rx::StartTimer(*owner, 0.1, [] {});
  auto pending = Rx::StartTimer(*owner, 10, [] {});
  // 12 frames, 0.2 s: past the 0.1 s timer and far from the 10 s one.
  RunFor(w, 0.2);
  EXPECT_TRUE(fired.IsDisposed());
  EXPECT_FALSE(pending.IsDisposed());
  // Many short timers on one long-lived object still fire; the ended ones are dropped along the way.
  int count = 0;
  for (int i = 0; i < 500; ++i) {
    Rx::StartTimer(*owner, 0.01, [&] { ++count; });
    // 0.02 s rounds to one frame of about 0.0167 s, enough for a 0.01 s timer, so each pass fires
    // exactly one.
    RunFor(w, 0.02);
  }
  EXPECT_EQ(count, 500);
}
