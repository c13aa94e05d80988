/*
 * Checks the component that shows and hides an object by moving, scaling, rotating or fading it,
 * and the input lock it holds meanwhile. A stage supplies the input gate, a canvas and a factory
 * that applies a test's settings before the creation step, because that step already places the
 * object at its showing start. The tests then step time and compare values, lock and callbacks at
 * chosen moments. Their main rule is that input stays locked while a show or hide runs and is
 * released when it ends, is replaced, fails or loses its object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "state/InputManager.h"
#include "state/RegisterState.h"
#include "support/Harness.h"
#include "ui/tween/DOTweenSetting.h"
#include "ui/tween/RegisterUiTween.h"

namespace Brennik::Scripts::UI::Tween {
namespace {

using Brennik::Testing::Harness;
using Platform::Vector2;
using Platform::Vector3;
using State::InputManager;

Harness::Options Options() {
  Harness::Options o;
  o.assets = MOOCAFE_FIXTURES_DIR "/gamecore";
  o.registerComponents = [](Platform::ComponentRegistry& r) {
    RegisterStateComponents(r);
    RegisterUiTweenComponents(r);
  };
  return o;
}

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

// A gate, a canvas, and panels built with the settings a test gives them.
struct Stage {
  Harness h{Options()};
  InputManager* input = nullptr;
  Platform::GameObject* canvas = nullptr;

  Stage() {
    // The gate must exist before the next line, which fetches the input manager; the lock checks
    // read that manager.
    h.Instantiate("templates/Gate.json");
    input = InputManager::Instance();
    canvas = h.world().Spawn("Canvas", nullptr, true);
    canvas->AddComponent<Platform::Canvas>();
  }

  // A UI element (RECT_TRAN) with an image and a group, or a sprite (TRAN), made with `configure`
  // applied before its creation step runs.
  DOTweenSetting* Make(const std::function<void(DOTweenSetting&)>& configure, TranType kind = TranType::RECT_TRAN,
                       Platform::GameObject* parent = nullptr) {
    // The kind decides more than the transform: UI panels go under the canvas by default, sprites
    // to the root unless a parent is given.
    const bool rect = kind == TranType::RECT_TRAN;
    auto* o = h.world().CreateGameObject("Panel", parent ? parent : (rect ? canvas : nullptr), rect);
    if (rect) {
      // Three different channel values, so a fade that touched the colour and not just its alpha
      // would be noticed.
      o->AddComponent<Platform::Image>()->color = {0.2f, 0.4f, 0.6f, 1};
      o->AddComponent<Platform::CanvasGroup>();
    } else {
      o->AddComponent<Platform::SpriteRenderer>()->color = {0.2f, 0.4f, 0.6f, 1};
    }
    auto* d = o->AddComponent<DOTweenSetting>();
    d->_useTranType = kind;
    // Runs after the kind is set and before FinishConstruction, because the creation step reads
    // these fields to place the object at its start.
    configure(*d);
    h.world().FinishConstruction(o);
    return d;
  }
  // The lock is looked up by id in the manager's list, so this tells whether this object holds
  // input, whatever other locks exist.
  bool Locked(const DOTweenSetting* d) const {
    const auto& ids = input->lockObjectIDs;
    return std::find(ids.begin(), ids.end(), d->LockID()) != ids.end();
  }
  // Only for objects made as RECT_TRAN: on a plain transform the cast gives null.
  Platform::RectTransform& Rect(DOTweenSetting* d) { return *dynamic_cast<Platform::RectTransform*>(d->transform()); }
};

// Adds its family to those already chosen instead of replacing them, so ScaleShow followed by
// FadeShow selects both. The same holds for the two helpers below.
void ScaleShow(DOTweenSetting& d, float seconds, Vector3 from = {0.5f, 0.5f, 1}, Vector3 to = {1, 1, 1}) {
  d._useShowingTweenType = d._useShowingTweenType | TweenType::SCALE;
  d._showingDurationForScale = seconds;
  d._showingScaleFromVector3 = from;
  d._showingScaleToVector3 = to;
}
void FadeShow(DOTweenSetting& d, float seconds, float from = 0, float to = 1) {
  d._useShowingTweenType = d._useShowingTweenType | TweenType::FADE;
  d._showingDurationForFade = seconds;
  d._showingFadeFromAlphaValue = from;
  d._showingFadeToAlphaValue = to;
}
// Fills the hiding fields, which are separate from the showing ones, so one object can carry a
// different effect for each direction.
void ScaleHide(DOTweenSetting& d, float seconds, Vector3 from = {1, 1, 1}, Vector3 to = {0, 0, 0}) {
  d._useHidingTweenType = d._useHidingTweenType | TweenType::SCALE;
  d._hidingDurationForScale = seconds;
  d._hidingScaleFromVector3 = from;
  d._hidingScaleToVector3 = to;
}

TEST(DOTweenSettingTest, AnAutomaticShowStartsFromItsStartValuesAndHoldsTheLockUntilTheLastFamilyEnds) {
  Stage s;
  auto* d = s.Make([](DOTweenSetting& d) {
    ScaleShow(d, 0.5f);
    FadeShow(d, 0.2f);
    d._useCanvasGroupForFade = true;
  });
  auto* group = d->gameObject()->GetComponent<Platform::CanvasGroup>();
  // The creation step put the object in its showing start state; nothing runs yet.
  ExpectNear(d->transform()->localScale, {0.5f, 0.5f, 1}, "scale at creation");
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(s.Locked(d));

  // The automatic show begins in the first frame, not at creation, and takes the lock there.
  s.h.Step();
  EXPECT_TRUE(s.Locked(d));
  EXPECT_FALSE(s.h.InputOpen());
  // At 0.3 seconds the fade of 0.2 is over and the scale of 0.5 is not, so the lock must still be
  // held. The second wait passes 0.5 and ends both.
  s.h.Wait(0.3);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(s.Locked(d));  // the scale still runs
  s.h.Wait(0.3);
  EXPECT_FALSE(s.Locked(d));
  EXPECT_TRUE(s.h.InputOpen());
  ExpectNear(d->transform()->localScale, {1, 1, 1}, "scale at the end");
}

TEST(DOTweenSettingTest, AShowStartedByTheCallerCallsBackOnceRightAfterTheLockIsReleased) {
  Stage s;
  auto* d = s.Make([](DOTweenSetting& d) { ScaleShow(d, 0.2f); });
  // Called after creation but before the first frame, which is when an automatic show would have
  // begun.
  d->ChangeToNotAutoStart();
  s.h.Step();
  EXPECT_FALSE(s.Locked(d));  // no automatic start

  int calls = 0;
  // Starts as true, so the final check fails both when the callback runs too early and when it
  // never runs.
  bool lockedInCallback = true;
  d->StartShowingTweens([&] {
    ++calls;
    lockedInCallback = s.Locked(d);
  });
  EXPECT_TRUE(s.Locked(d));
  s.h.Wait(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(lockedInCallback);
}

TEST(DOTweenSettingTest, AHideDuringAShowFinishesTheShowFirstAndKeepsInputLockedUntilTheHideEnds) {
  Stage s;
  auto* d = s.Make([](DOTweenSetting& d) {
    d._doAutoStartShowing = false;
    d._useShowingTweenType = TweenType::MOVE;
    d._showingDurationForMove = 1;
    d._showingMoveFromVector3 = {0, -500, 0};
    d._showingMoveToVector3 = {0, 0, 0};
    ScaleHide(d, 0.5f, {0.8f, 0.8f, 1}, {0, 0, 0});
  });
  EXPECT_EQ(s.Rect(d).anchoredPosition, (Vector2{0, -500}));  // placed at its start before it is first drawn
  std::vector<std::string> events;
  d->StartShowingTweens([&] { events.push_back("shown"); });
  s.h.Wait(0.3);
  EXPECT_LT(s.Rect(d).anchoredPosition.y, -1.0f);  // still moving in

  d->StartHidingTweens([&] { events.push_back("hidden"); });
  // No frame has run since the hide was requested: the show's callback fires inside that call,
  // before the hide has finished.
  EXPECT_EQ(events, std::vector<std::string>{"shown"});
  EXPECT_EQ(s.Rect(d).anchoredPosition, (Vector2{0, 0}));                   // the show jumped to its end
  ExpectNear(d->transform()->localScale, {0.8f, 0.8f, 1}, "hiding start");  // then the hide's start values
  EXPECT_TRUE(s.Locked(d));
  // 25 frames are about 0.42 seconds, still inside the hide of 0.5, so input must not open even
  // for a single frame at the handover. The wait after the loop then passes the end.
  for (int i = 0; i < 25; ++i) {
    s.h.Step();
    ASSERT_FALSE(s.h.InputOpen()) << "frame " << i;
  }
  s.h.Wait(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden"}));
  EXPECT_TRUE(s.h.InputOpen());
  ExpectNear(d->transform()->localScale, {0, 0, 0}, "hidden");
}

// Both families are cut off in the middle of one second. Each has to jump to its end, yet the
// shared callback may fire only once.
TEST(DOTweenSettingTest, AHideDuringAShowOfTwoFamiliesFinishesBothAndCallsBackOnce) {
  Stage s;
  auto* d = s.Make([](DOTweenSetting& d) {
    d._doAutoStartShowing = false;
    d._useShowingTweenType = TweenType::MOVE;
    d._showingDurationForMove = 1;
    d._showingMoveFromVector3 = {0, -500, 0};
    d._showingMoveToVector3 = {0, 0, 0};
    FadeShow(d, 1, 0, 1);
    ScaleHide(d, 0.3f);
  });
  std::vector<std::string> events;
  d->StartShowingTweens([&] { events.push_back("shown"); });
  s.h.Wait(0.3);
  d->StartHidingTweens([&] { events.push_back("hidden"); });
  EXPECT_EQ(events, std::vector<std::string>{"shown"});
  EXPECT_EQ(s.Rect(d).anchoredPosition, (Vector2{0, 0}));
  EXPECT_FLOAT_EQ(d->GetComponent<Platform::CanvasGroup>()->alpha, 1);
  s.h.Wait(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden"}));
  EXPECT_TRUE(s.h.InputOpen());
}

TEST(DOTweenSettingTest, ASecondShowWaitsOutItsDelayThenJumpsToItsStartValue) {
  Stage s;
  auto* d = s.Make([](DOTweenSetting& d) {
    ScaleShow(d, 0.5f, {0.2f, 0.2f, 1}, {1, 1, 1});
    d._showingStartDelayForScale = 0.5f;
    ScaleHide(d, 0.2f);
  });
  // The first show needs 0.5 seconds of delay and 0.5 of scaling, so it is over after 1.2.
  s.h.Wait(1.2);
  d->StartHidingTweens();
  s.h.Wait(0.3);
  ExpectNear(d->transform()->localScale, {0, 0, 0}, "hidden");

  d->StartShowingTweens();
  // 0.4 seconds is still within the delay of 0.5: the object keeps the scale the hide left, not
  // the show's start value, although the lock is already held.
  s.h.Wait(0.4);
  ExpectNear(d->transform()->localScale, {0, 0, 0}, "during the delay");
  EXPECT_TRUE(s.Locked(d));
  // 0.55 seconds in all, just past the delay. The scale must have jumped from 0 to at least 0.2
  // and be growing from there.
  s.h.Wait(0.15);
  EXPECT_GE(d->transform()->localScale.x, 0.2f - 1e-4f);
  EXPECT_LT(d->transform()->localScale.x, 1.0f);
  s.h.Wait(0.5);
  ExpectNear(d->transform()->localScale, {1, 1, 1}, "shown");
  EXPECT_FALSE(s.Locked(d));
}

TEST(DOTweenSettingTest, AnEndlessLoopHoldsTheLockUntilTheObjectIsDestroyed) {
  Stage s;
  auto* d = s.Make([](DOTweenSetting& d) {
    d._doAutoStartShowing = false;
    FadeShow(d, 0.2f);
    // -1 repeats without end, so this show has no natural finish at which to release its lock or
    // call back.
    d._showingLoopsForFade = -1;
    d._showingLoopTypeForFade = Platform::Tween::LoopType::Yoyo;
  });
  int calls = 0;
  d->StartShowingTweens([&] { ++calls; });
  // Three seconds are 15 runs of 0.2, enough to show that the end of a single run releases
  // nothing.
  s.h.Wait(3);
  EXPECT_TRUE(s.Locked(d));
  EXPECT_FALSE(s.h.InputOpen());

  s.h.world().Destroy(d->gameObject());
  // The destruction takes effect within this frame and must take the lock with it, or input would
  // stay closed for good.
  s.h.Step();
  EXPECT_TRUE(s.input->lockObjectIDs.empty());
  EXPECT_TRUE(s.h.InputOpen());
  s.h.Wait(1);
  // Destruction is not completion: the callback must stay silent, even a second later.
  EXPECT_EQ(calls, 0);
}

TEST(DOTweenSettingTest, AnEndlessShowEndsWhenItIsHiddenAndTheHideReleasesTheLock) {
  Stage s;
  auto* d = s.Make([](DOTweenSetting& d) {
    d._doAutoStartShowing = false;
    FadeShow(d, 0.2f);
    d._showingLoopsForFade = -1;
    d._showingLoopTypeForFade = Platform::Tween::LoopType::Yoyo;
    ScaleHide(d, 0.3f);
  });
  std::vector<std::string> events;
  d->StartShowingTweens([&] { events.push_back("shown"); });
  s.h.Wait(1);
  d->StartHidingTweens([&] { events.push_back("hidden"); });
  s.h.Wait(0.5);
  // Looks only at the last event, so the test leaves open whether the endless show reports itself
  // as shown when it is cut off.
  EXPECT_EQ(events.back(), "hidden");
  EXPECT_FALSE(s.Locked(d));
  EXPECT_TRUE(s.h.InputOpen());
  ExpectNear(d->transform()->localScale, {0, 0, 0}, "hidden");
}

TEST(DOTweenSettingTest, TwoSettingsOnOneObjectShareTheLockAndTheFirstToFinishReleasesIt) {
  Stage s;
  auto* d = s.Make([](DOTweenSetting& d) { ScaleShow(d, 0.2f); });
  // Added to an object that is already complete, so its fields are filled in afterwards but still
  // before the first frame starts both shows.
  auto* second = d->gameObject()->AddComponent<DOTweenSetting>();
  second->_useTranType = TranType::RECT_TRAN;
  FadeShow(*second, 1);
  // The lock belongs to the object, not to the component.
  EXPECT_EQ(second->LockID(), d->LockID());
  s.h.Step();
  // After 0.3 seconds the scale of 0.2 has ended and released the shared lock, while the other
  // component's fade of one second still runs with input open.
  s.h.Wait(0.3);
  EXPECT_TRUE(second->sequenceForFade.IsPlaying());
  EXPECT_TRUE(s.h.InputOpen());
}

TEST(DOTweenSettingTest, ADirectionThatSelectsNoFamilyCompletesAtOnce) {
  // Both a zero value and the value 1 must count as selecting no family.
  for (const TweenType none : {TweenType{}, static_cast<TweenType>(1)}) {
    SCOPED_TRACE(static_cast<int>(none));
    Stage s;
    auto* d = s.Make([&](DOTweenSetting& d) {
      d._doAutoStartShowing = false;
      d._useShowingTweenType = none;
      d._useHidingTweenType = none;
    });
    std::vector<std::string> events;
    d->StartShowingTweens([&] { events.push_back("shown"); });
    d->StartHidingTweens([&] { events.push_back("hidden"); });
    // No frame has been stepped, so both callbacks must have run inside their calls, in order and
    // without leaving a lock.
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FALSE(s.Locked(d));
    EXPECT_TRUE(s.h.InputOpen());
  }
}

// The start values are local and the end values are in world space. Under a parent at x = 5 turned
// by 90 degrees, local (1, 0, 0) lies at world (5, 1, 0), while the end is world (0, 3, 0) itself.
// The final turn of 45 in the world is 45 - 90 = -45 locally.
TEST(DOTweenSettingTest, ASpriteStartsInItsParentsSpaceAndEndsAtTheWorldValues) {
  Stage s;
  auto* parent = s.h.world().Spawn("Shelf");
  parent->transform()->localPosition = {5, 0, 0};
  parent->transform()->localEulerAngles = {0, 0, 90};
  auto* d = s.Make(
      [](DOTweenSetting& d) {
        d._useShowingTweenType = TweenType::MOVE | TweenType::ROTATE;
        d._showingMoveFromVector3 = {1, 0, 0};
        d._showingMoveToVector3 = {0, 3, 0};
        d._showingRotateFromVector3 = {0, 0, 10};
        d._showingRotateToVector3 = {0, 0, 45};
        d._showingDurationForMove = d._showingDurationForRotate = 0.3f;
      },
      TranType::TRAN, parent);
  ExpectNear(d->transform()->localPosition, {1, 0, 0}, "start, local");
  ExpectNear(d->transform()->localEulerAngles, {0, 0, 10}, "start rotation, local");
  s.h.Wait(0.5);
  ExpectNear(d->transform()->position(), {0, 3, 0}, "end, world");
  EXPECT_NEAR(d->transform()->eulerAngles().z, 45, 1e-3);
  // The local angle is expected as -45, not wrapped to 315.
  EXPECT_NEAR(d->transform()->localEulerAngles.z, -45, 1e-3);
}

struct FadeCase {
  const char* what;
  TranType kind;
  bool group;
};

// For a UI element the flag chooses between group and image; a sprite has only its renderer. Each
// case reads the alpha from the part that should change.
TEST(DOTweenSettingTest, FadeActsOnTheSpriteTheGroupOrTheImageAndKeepsTheColour) {
  for (const FadeCase& c : {FadeCase{"sprite", TranType::TRAN, false}, FadeCase{"group", TranType::RECT_TRAN, true},
                            FadeCase{"image", TranType::RECT_TRAN, false}}) {
    SCOPED_TRACE(c.what);
    Stage s;
    auto* d = s.Make(
        [&](DOTweenSetting& d) {
          FadeShow(d, 0.2f, 0.1f, 0.7f);
          d._useCanvasGroupForFade = c.group;
        },
        c.kind);
    auto* o = d->gameObject();
    auto alpha = [&] {
      if (c.kind == TranType::TRAN) return o->GetComponent<Platform::SpriteRenderer>()->color.a;
      if (c.group) return o->GetComponent<Platform::CanvasGroup>()->alpha;
      return o->GetComponent<Platform::Image>()->color.a;
    };
    // Neither 0.1 nor 0.7 is the initial alpha of 1, so both the start and the end value must
    // really have been written.
    EXPECT_FLOAT_EQ(alpha(), 0.1f);
    s.h.Wait(0.4);
    EXPECT_FLOAT_EQ(alpha(), 0.7f);
    const Platform::Color colour = c.kind == TranType::TRAN ? o->GetComponent<Platform::SpriteRenderer>()->color
                                                            : o->GetComponent<Platform::Image>()->color;
    EXPECT_FLOAT_EQ(colour.r, 0.2f);
    EXPECT_FLOAT_EQ(colour.g, 0.4f);
    EXPECT_FLOAT_EQ(colour.b, 0.6f);
    if (c.kind == TranType::RECT_TRAN && !c.group) {
      EXPECT_EQ(o->GetComponent<Platform::CanvasGroup>()->alpha, 1.0f);  // the group is left alone
    }
  }
}

TEST(DOTweenSettingTest, AnUnknownTranTypeIsAnArgumentOutOfRangeError) {
  Stage s;
  auto* d = s.Make([](DOTweenSetting& d) {
    d._doAutoStartShowing = false;
    d._useShowingTweenType = TweenType::MOVE;
  });
  // Changed only after creation, so the error comes from starting the show and not from the
  // creation step.
  d->_useTranType = static_cast<TranType>(7);
  try {
    d->StartShowingTweens();
    // Reached only if nothing was thrown; without it the test would pass silently.
    ADD_FAILURE() << "no error";
  } catch (const Platform::ArgumentOutOfRange& e) {
    EXPECT_EQ(e.argument(), "_useTranType");
  }
}

TEST(DOTweenSettingTest, AMissingFadeTargetNamesTheObjectAndThePart) {
  Stage s;
  // Built by hand because the stage's factory would add the image whose absence is tested here.
  auto* o = s.h.world().CreateGameObject("Bare", s.canvas, true);
  auto* d = o->AddComponent<DOTweenSetting>();
  d->_useTranType = TranType::RECT_TRAN;
  FadeShow(*d, 0.2f);
  s.h.world().FinishConstruction(o);
  // The message gives the full path from the root, so one of several objects with the same name
  // can be found.
  EXPECT_TRUE(s.h.log().Contains("DOTweenSetting on \"Canvas/Bare\" needs an Image to fade"));
  // The show that could not start must not keep its lock: input would stay off for good.
  s.h.Step(2);
  EXPECT_FALSE(s.Locked(d));
  EXPECT_TRUE(s.input->CanInput());
}

TEST(DOTweenSettingTest, AHideThatCannotStartLeavesNoLock) {
  Stage s;
  // Marked as a UI element but made as a plain object: the move has no rect to drive.
  auto* o = s.h.world().CreateGameObject("Plain", nullptr, false);
  auto* d = o->AddComponent<DOTweenSetting>();
  d->_useTranType = TranType::RECT_TRAN;
  d->_doAutoStartShowing = false;
  // One family that could run and one that cannot: the failure of the move must also release the
  // lock taken for the whole hide.
  d->_useHidingTweenType = TweenType::SCALE | TweenType::MOVE;
  s.h.world().FinishConstruction(o);
  // The caller started this hide and receives the error as an exception; with the missing image
  // above it went to the log.
  EXPECT_THROW(d->StartHidingTweens(), std::runtime_error);
  EXPECT_FALSE(s.Locked(d));
  EXPECT_TRUE(s.input->CanInput());
}

TEST(DOTweenSettingTest, CaptureCopiesTheCurrentTargetValues) {
  Stage s;
  auto* d = s.Make([](DOTweenSetting& d) {
    d._doAutoStartShowing = false;
    d._useCanvasGroupForFade = true;
  });
  s.Rect(d).anchoredPosition = {12, 34};
  // Differs from the anchored position on purpose. For a UI element the captured move must come
  // from the anchored position, with z as 0, so none of the sevens may appear.
  d->transform()->localPosition = {7, 7, 7};
  d->transform()->localScale = {2, 3, 1};
  d->transform()->localEulerAngles = {0, 0, 30};
  d->gameObject()->GetComponent<Platform::CanvasGroup>()->alpha = 0.25f;
  // The four calls cover each family once and mix showing with hiding and start with end, so a
  // capture into the wrong field would show up below.
  d->SetShowingMoveFromVector3();
  d->SetHidingScaleToVector3();
  d->SetShowingRotateToVector3();
  d->SetHidingFadeFromAlphaValue();
  EXPECT_EQ(d->_showingMoveFromVector3, (Vector3{12, 34, 0}));
  EXPECT_EQ(d->_hidingScaleToVector3, (Vector3{2, 3, 1}));
  EXPECT_EQ(d->_showingRotateToVector3, (Vector3{0, 0, 30}));
  EXPECT_EQ(d->_hidingFadeFromAlphaValue, 0.25f);
}

}  // namespace
}  // namespace Brennik::Scripts::UI::Tween
