/*
 * Plays tween sequences in a simulated world and checks when their callbacks run, where the
 * target's transform ends up and whether the handle is still active. A test spawns objects in w,
 * builds a sequence by chaining calls, then moves time on with Frames, Seconds or the engine's own
 * Advance. The expected numbers rest on frames of 1/60 s, so 30 frames are half a second. A
 * sequence plays on even when its handle is not kept, and its callbacks capture locals by
 * reference, so those locals must outlive the steps that run them.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/Transform.h"
#include "support/LogCapture.h"

using namespace Brennik::Platform;
using namespace Brennik::Platform::Tween;
using Brennik::Testing::TweenTest;

namespace {

using SequenceTest = TweenTest;

TEST_F(SequenceTest, OnStartRunsAfterTheDelayAndTheTweenStartsFromWhatItSet) {
  auto* o = w.Spawn("panel");
  std::vector<std::string> events;
  // The tween must read its start position when it begins to play, not when it is built: the
  // object is at 0 here and OnStart moves it to 4 only after the delay.
  auto s = NewSequence()
               .OnStart([&] {
                 events.push_back("start");
                 o->transform()->localPosition = {4, 0, 0};
               })
               .SetDelay(0.5f)
               .Append(DOLocalMove(*o->transform(), {8, 0, 0}, 1).SetEase(Ease::Linear))
               .OnComplete([&] { events.push_back("complete"); });

  Frames(29);  // within the delay: nothing moves, nothing has started
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(o->transform()->localPosition.x, 0);
  // A delayed sequence counts as active but not as playing, so the two queries differ only until
  // the delay ends.
  EXPECT_TRUE(s.IsActive());
  EXPECT_FALSE(s.IsPlaying());

  Frames(1);  // the delay has passed
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  EXPECT_TRUE(s.IsPlaying());
  // The tolerance is well below one frame of motion, 4 / 60 = 0.067, so a tween that had already
  // used up a frame would fail.
  EXPECT_NEAR(o->transform()->localPosition.x, 4, 0.01);

  Frames(30);  // half the tween: halfway from the on-start value, not from 0
  // From 4 to 8 the half is 6; a start value taken at build time would give 4.
  EXPECT_NEAR(o->transform()->localPosition.x, 6, 0.01);

  Frames(30);
  EXPECT_EQ(o->transform()->localPosition.x, 8);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(ActiveSequences(), 0u);
}

TEST_F(SequenceTest, IntervalsCallbacksAndTweensRunInTimelineOrder) {
  auto* o = w.Spawn("marker");
  std::vector<std::string> events;
  // The move never yields -1, so a callback that did not run shows up in the last check.
  float xAtCallback = -1;
  NewSequence()
      .AppendInterval(0.5f)
      .AppendCallback([&] { events.push_back("tap"); })
      .Append(DOLocalMove(*o->transform(), {10, 0, 0}, 0.5f))
      .AppendCallback([&] {
        events.push_back("moved");
        xAtCallback = o->transform()->localPosition.x;
      })
      .OnComplete([&] { events.push_back("complete"); });

  // 29 frames are about 0.483 s, one frame short of the interval.
  Frames(29);
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_EQ(events, std::vector<std::string>{"tap"});
  EXPECT_NEAR(o->transform()->localPosition.x, 0, 1e-3);  // the move has just begun
  Frames(30);
  EXPECT_EQ(events, (std::vector<std::string>{"tap", "moved", "complete"}));
  // Exact, because the move writes its end value before a callback placed right after it runs.
  EXPECT_EQ(xAtCallback, 10);
}

TEST_F(SequenceTest, OneLongFrameRunsEverythingItPassesInOrder) {
  auto* o = w.Spawn("marker");
  std::vector<float> seen;
  NewSequence()
      .Append(DOLocalMove(*o->transform(), {1, 0, 0}, 0.2f))
      .AppendCallback([&] { seen.push_back(o->transform()->localPosition.x); })
      .Append(DOLocalMove(*o->transform(), {3, 0, 0}, 0.2f))
      .AppendCallback([&] { seen.push_back(o->transform()->localPosition.x); });
  // One step of 5 s passes the whole 0.4 s timeline. The first callback must see 1, so the second
  // move may not be applied before it, and that move then starts from 1.
  w.Service<TweenEngine>().Advance(5);
  EXPECT_EQ(seen, (std::vector<float>{1, 3}));

  // Several loops inside one step: each loop's callbacks, then one completion.
  int ticks = 0, completions = 0;
  NewSequence().AppendInterval(0.1f).AppendCallback([&] { ++ticks; }).SetLoops(4).OnComplete([&] { ++completions; });
  w.Service<TweenEngine>().Advance(5);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(completions, 1);
}

// One row of the loop tests: a move from 0 to 10 in 0.5 s per loop, with the x expected midway and
// after the last loop.
struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  float at0_75;  // x after 0.75 s: the middle of the second loop
  float end;
};

class SequenceLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(SequenceLoops, EndWhereTheLoopTypeLeadsAndCompleteOnce) {
  const LoopCase& c = GetParam();
  auto* o = w.Spawn("o");
  int completions = 0;
  NewSequence()
      .Append(DOLocalMove(*o->transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .SetLoops(c.loops, c.type)
      .OnComplete([&] { ++completions; });
  Seconds(0.75);
  // With a loop count of 0 or 1 the play is over at 0.5 s, so there is no second loop to look at
  // and at0_75 is unused in those rows.
  if (c.loops >= 2) {
    EXPECT_NEAR(o->transform()->localPosition.x, c.at0_75, 0.01);
  }
  // The loops last 0.5 * loops seconds in all, so this runs well past the end and would also catch
  // a second completion.
  Seconds(0.5 * c.loops + 1);
  EXPECT_NEAR(o->transform()->localPosition.x, c.end, 1e-4);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ActiveSequences(), 0u);
}

// Restart plays 0 to 10 again, so its second loop is at 5 midway. Yoyo runs back from 10 to 0, so
// an even count ends at 0 and an odd one at 10. Incremental starts each loop where the last one
// ended: the second goes from 10 to 20, with 15 midway, and the third ends at 30.
INSTANTIATE_TEST_SUITE_P(Types, SequenceLoops,
                         ::testing::Values(LoopCase{"Once", LoopType::Restart, 1, 0, 10},
                                           LoopCase{"ZeroPlaysOnce", LoopType::Restart, 0, 0, 10},
                                           LoopCase{"Restart", LoopType::Restart, 2, 5, 10},
                                           LoopCase{"YoyoEven", LoopType::Yoyo, 2, 5, 0},
                                           LoopCase{"YoyoOdd", LoopType::Yoyo, 3, 5, 10},
                                           LoopCase{"Incremental", LoopType::Incremental, 3, 15, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, EndlessLoopsNeverComplete) {
  auto* o = w.Spawn("o");
  int completions = 0;
  // A loop count of -1 means endless; the 20 s below cover 80 loops of 0.25 s.
  auto s = NewSequence()
               .Append(DOLocalMove(*o->transform(), {10, 0, 0}, 0.25f))
               .SetLoops(-1, LoopType::Yoyo)
               .OnComplete([&] { ++completions; });
  Seconds(20);
  EXPECT_TRUE(s.IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(SequenceTest, RestartPutsTweensBackAndRerunsCallbacksEachLoop) {
  // A looping demonstration: wait, move, tap; every loop starts from the very first position.
  auto* marker = w.Spawn("marker");
  marker->transform()->localPosition = {1, 1, 0};
  int taps = 0;
  // A loop lasts 1 + 1 + 0.5 = 2.5 s with its tap 2 s in, so the taps fall at 2, 4.5 and 7 s. The
  // checks at 3, 5 and 8 s lie clear of them.
  NewSequence()
      .AppendInterval(1)
      .Append(DOLocalMove(*marker->transform(), {14, 74, 0}, 1))
      .AppendCallback([&] { ++taps; })
      .AppendInterval(0.5f)
      .SetLoops(3, LoopType::Restart);
  Seconds(2.5 + 0.5);  // first loop done, half a second into the second one's wait
  EXPECT_EQ(taps, 1);
  // The marker goes back as soon as the loop restarts, not when its move begins after the wait.
  EXPECT_EQ(marker->transform()->localPosition, (Vector3{1, 1, 0}));
  Seconds(2);
  EXPECT_EQ(taps, 2);
  Seconds(3);
  EXPECT_EQ(taps, 3);
  // Only a further loop puts the marker back; after the last one it stays at the end.
  EXPECT_EQ(marker->transform()->localPosition, (Vector3{14, 74, 0}));
}

TEST_F(SequenceTest, YoyoRunsACallbackAtTheTurnOnce) {
  std::vector<std::string> events;
  // The passes turn at 0.5 s on "end" and at 1 s on "begin". Running a mark both on arrival and on
  // departure would give six events instead of four.
  NewSequence()
      .AppendCallback([&] { events.push_back("begin"); })
      .AppendInterval(0.5f)
      .AppendCallback([&] { events.push_back("end"); })
      .SetLoops(3, LoopType::Yoyo);
  Seconds(2);
  // Forward, backward, forward: each mark once per pass, the turning mark not twice in a row.
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "end", "begin", "end"}));
}

TEST_F(SequenceTest, CompleteJumpsToTheEndAndRunsTheCompletionOnce) {
  auto* o = w.Spawn("o");
  int completions = 0, callbacks = 0;
  auto s =
      NewSequence().Append(DOScale(*o->transform(), {2, 2, 2}, 1)).AppendCallback([&] { ++callbacks; }).OnComplete([&] {
        ++completions;
      });
  Seconds(0.25);
  s.Complete();
  EXPECT_EQ(o->transform()->localScale, (Vector3{2, 2, 2}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(callbacks, 0);  // the callbacks inside are skipped
  EXPECT_FALSE(s.IsActive());
  // Completing a finished sequence again does nothing, so a stale handle may still be used this
  // way.
  s.Complete();
  Seconds(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, CompleteDuringTheDelayRunsOnStartFirst) {
  auto* o = w.Spawn("o");
  std::vector<std::string> events;
  float xAtCompletion = -1;
  auto s = NewSequence()
               .OnStart([&] {
                 events.push_back("start");
                 o->transform()->localPosition = {-5, 0, 0};
               })
               .SetDelay(3)
               .Append(DOLocalMove(*o->transform(), {5, 0, 0}, 1))
               .OnComplete([&] {
                 events.push_back("complete");
                 xAtCompletion = o->transform()->localPosition.x;
               });
  // Ten frames are about 0.17 s, far inside the 3 s delay, so neither OnStart nor the tween has
  // run yet.
  Frames(10);
  s.Complete();
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
  // Complete runs OnStart, then puts the tween at its end, then runs OnComplete, which therefore
  // sees 5 and not the -5 set at the start.
  EXPECT_EQ(xAtCompletion, 5);
}

// One row for Complete called early in the first loop; end is the x expected right after the call.
struct CompleteCase {
  const char* name;
  int loops;
  LoopType type;
  float end;
};
class SequenceCompleteLoops : public TweenTest, public ::testing::WithParamInterface<CompleteCase> {};

TEST_P(SequenceCompleteLoops, EndsAtTheEndOfTheLastLoop) {
  const auto& c = GetParam();
  auto* o = w.Spawn("o");
  int completions = 0;
  auto s = NewSequence().Append(DOLocalMove(*o->transform(), {10, 0, 0}, 1)).SetLoops(c.loops, c.type).OnComplete([&] {
    ++completions;
  });
  // Three frames are 0.05 s of a 1 s loop, so the remaining loops have to be worked out, not
  // played: two Yoyo loops end at 0 although the object was still on its way to 10.
  Frames(3);
  s.Complete();
  EXPECT_NEAR(o->transform()->localPosition.x, c.end, 1e-4);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(s.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Types, SequenceCompleteLoops,
                         ::testing::Values(CompleteCase{"YoyoEven", 2, LoopType::Yoyo, 0},
                                           CompleteCase{"YoyoOdd", 3, LoopType::Yoyo, 10},
                                           CompleteCase{"Incremental", 3, LoopType::Incremental, 30},
                                           // An endless loop ends where its current loop ends.
                                           CompleteCase{"Endless", -1, LoopType::Restart, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, KillStopsWithoutCompletion) {
  auto* o = w.Spawn("o");
  int completions = 0;
  auto s = NewSequence().Append(DOLocalMove(*o->transform(), {10, 0, 0}, 1)).OnComplete([&] { ++completions; });
  Seconds(0.5);
  // The position is recorded instead of computed because the tween sets no ease, so its midpoint
  // is not spelled out here.
  const float x = o->transform()->localPosition.x;
  s.Kill();
  Seconds(1);
  EXPECT_EQ(o->transform()->localPosition.x, x);
  EXPECT_EQ(completions, 0);
  s.Complete();  // a killed sequence is gone
  EXPECT_EQ(completions, 0);
}

TEST_F(SequenceTest, ALinkedObjectsDestructionKillsTheSequenceWithoutItsCompletion) {
  auto* panel = w.Spawn("panel");
  auto* other = w.Spawn("other");
  int completions = 0;
  // The link is to panel while the tween moves other, so it is the link that ends the sequence and
  // not the loss of the tween's target.
  auto s = NewSequence().Append(DOLocalMove(*other->transform(), {10, 0, 0}, 1)).SetLink(*panel).OnComplete([&] {
    ++completions;
  });
  Seconds(0.5);
  const float x = other->transform()->localPosition.x;
  w.Destroy(panel);  // takes effect at the end of the frame; the sequence is dead already
  Frames(1);
  EXPECT_EQ(other->transform()->localPosition.x, x);
  EXPECT_FALSE(s.IsActive());
  s.Complete();
  Seconds(1);
  EXPECT_EQ(completions, 0);
}

TEST_F(SequenceTest, DestroyingAnAncestorKillsASequenceLinkedToItsChild) {
  auto* root = w.Spawn("root");
  auto* child = w.Spawn("child", root);
  int completions = 0;
  auto s = NewSequence().AppendInterval(0.1f).SetLink(*child).OnComplete([&] { ++completions; });
  // Destroyed before the first step, so even the short 0.1 s interval never gets to its
  // completion.
  w.Destroy(root);
  Seconds(1);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ASequenceMadeInACallbackStartsAtTheNextStep) {
  auto* o = w.Spawn("o");
  // Declared outside the callback that assigns it, so the handle can still be queried after that
  // callback has returned.
  Sequence second;
  NewSequence().AppendCallback([&] {
    second = NewSequence().Append(DOLocalMove(*o->transform(), {1, 0, 0}, 10).SetEase(Ease::Linear));
  });
  // The callback makes the second sequence during this step, and the new one must not be advanced
  // in the same step.
  Frames(1);
  EXPECT_EQ(o->transform()->localPosition.x, 0);
  EXPECT_TRUE(second.IsActive());
  Frames(1);
  // One frame of a 10 s linear move over 1 unit: (1 / 60) / 10 = 1 / 600.
  EXPECT_NEAR(o->transform()->localPosition.x, 1 / 600.f, 1e-5);
}

TEST_F(SequenceTest, ASequenceCanKillOrCompleteItselfFromItsOwnCallback) {
  int after = 0, completions = 0;
  // The handle is declared before it is assigned so that the callback can capture it; the callback
  // runs in a later step, when s already holds the sequence.
  Sequence s;
  s = NewSequence().AppendCallback([&] { s.Kill(); }).AppendCallback([&] { ++after; }).OnComplete([&] {
    ++completions;
  });
  Sequence t;
  t = NewSequence()
          .AppendCallback([&] { t.Complete(); })
          .AppendInterval(1)
          .AppendCallback([&] { ++after; })
          .OnComplete([&] { ++completions; });
  Seconds(2);
  // Kill stops even a callback at the same point of the timeline, and Complete skips the one that
  // lies behind the interval.
  EXPECT_EQ(after, 0);
  EXPECT_EQ(completions, 1);  // t's, once
}

TEST_F(SequenceTest, AnErrorInACallbackIsLoggedAndTheStepGoesOn) {
  // Must exist before the sequence is stepped in order to catch the logged error.
  Brennik::Testing::LogCapture log;
  auto* o = w.Spawn("o");
  int completions = 0;
  // The throwing callback costs neither its own sequence the completion nor the sequence below its
  // step.
  NewSequence().AppendCallback([] { throw std::runtime_error("boom"); }).OnComplete([&] { ++completions; });
  NewSequence().Append(DOLocalMove(*o->transform(), {1, 0, 0}, 0.1f));
  Seconds(0.5);
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(o->transform()->localPosition.x, 1);
}

TEST_F(SequenceTest, ATweenWhoseTargetIsDestroyedEndsItsSequenceWithAWarning) {
  Brennik::Testing::LogCapture log;
  auto* o = w.Spawn("o");
  int completions = 0;
  // No SetLink here: the engine has to notice the missing target itself, and it ends the sequence
  // with a warning and without completion.
  auto s = NewSequence().Append(DOLocalMove(*o->transform(), {1, 0, 0}, 1)).OnComplete([&] { ++completions; });
  Frames(1);
  w.Destroy(o);
  // Destruction takes effect at the end of a frame, so the second frame leaves a step in which the
  // target is already gone.
  Frames(2);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(log.Contains("target was destroyed"));
}

}  // namespace
