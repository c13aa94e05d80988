/*
 * Taps buttons in a headless world and checks what a press sets off: the sound, the punch
 * animation, the input lock held under the button's object ID, and the subclass's action. Stage
 * puts up the gate and audio templates and a canvas; its Make builds a button and runs a frame so
 * that it is listening. Two button kinds attach their action by different routes, an overridden
 * click method and an added listener. Tests then step frames of 1/60 s and compare scale, lock
 * list and recorded sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "audio/RegisterAudio.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "state/EventTriggerExtension.h"
#include "state/InputManager.h"
#include "state/RegisterState.h"
#include "support/Harness.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/buttons/RegisterUiButtons.h"
#include "ui/tween/DOTweenSetting.h"
#include "ui/tween/RegisterUiTween.h"

namespace Brennik::Scripts::UI::Buttons {
namespace {

using Brennik::Testing::Harness;
using Platform::Vector3;
using State::InputManager;

Harness::Options Options() {
  Harness::Options o;
  o.assets = MOOCAFE_FIXTURES_DIR "/gamecore";
  o.registerComponents = [](Platform::ComponentRegistry& r) {
    RegisterStateComponents(r);
    RegisterAudioComponents(r);
    RegisterUiTweenComponents(r);
    RegisterUiButtonsComponents(r);
  };
  return o;
}

// A button whose action is whatever the test gives it.
class ActionButton : public ButtonBase {
 public:
  std::function<void(ActionButton&)> action;

 protected:
  void OnButtonClick() override {
    if (action) action(*this);
  }
};

// A button that adds its action the other way: its own Start, after the base's.
class StartButton : public ButtonBase {
 public:
  std::function<void()> action;
  void Start() override {
    // The base goes first so that its own listeners are registered ahead of the one added here.
    ButtonBase::Start();
    State::EventTriggerExtension::AddEventListener(*gameObject(), Platform::EventTriggerType::PointerClick, [this] {
      if (action) action();
    });
  }
};

struct Stage {
  Harness h{Options()};
  InputManager* input = nullptr;
  Platform::GameObject* canvas = nullptr;

  Stage() {
    h.Instantiate("templates/Gate.json");
    h.Instantiate("templates/Audio.json");
    // Fetched after the gate template is built; the tests read the lock list through this pointer.
    input = InputManager::Instance();
    canvas = h.world().Spawn("Canvas", nullptr, true);
    canvas->AddComponent<Platform::Canvas>();
  }
  template <class B = ActionButton>
  B* Make(const std::string& name, const char* clip, ButtonDefaultAnimType anim, float x = 0) {
    auto* o = h.world().Spawn(name, canvas, true);
    dynamic_cast<Platform::RectTransform*>(o->transform())->anchoredPosition = {x, 0};
    o->AddComponent<Platform::Image>();
    auto* b = o->AddComponent<B>();
    // A null `clip` leaves targetClip as it was, which gives a button without sound.
    if (clip) b->targetClip = h.world().Service<Platform::Assets>().LoadClip(clip);
    b->_defaultAnimType = anim;
    h.Step();  // Start registers the listeners
    return b;
  }
  std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (const auto& p : h.audio().plays()) out.push_back(p.clip);
    return out;
  }
  // The list holds object instance IDs, so a test can tell this button's lock from one held by
  // another object.
  bool Locked(int id) const {
    return std::find(input->lockObjectIDs.begin(), input->lockObjectIDs.end(), id) != input->lockObjectIDs.end();
  }
};

TEST(ButtonBaseTest, ATapPlaysTheSoundAndPunchesBeforeTheSubclassAction) {
  Stage s;
  auto* b = s.Make("Ok", "audio/se/tap.ogg", ButtonDefaultAnimType::PUNCH1);
  const int id = b->gameObject()->GetInstanceID();
  std::vector<std::string> seenInAction;
  bool lockedInAction = false;
  // Sound and lock are sampled inside the action: after the tap they would look the same whichever
  // came first.
  b->action = [&](ActionButton&) {
    seenInAction = s.Sounds();
    lockedInAction = s.Locked(id);
  };
  ASSERT_TRUE(s.h.Tap("Ok"));
  EXPECT_EQ(seenInAction, std::vector<std::string>{"audio/se/tap.ogg"});
  EXPECT_TRUE(lockedInAction);
  EXPECT_FALSE(s.h.InputOpen());
}

TEST(ButtonBaseTest, ThePunchSwingsTheScaleHoldsTheLockForItsLengthAndEndsWhereItStarted) {
  Stage s;
  auto* b = s.Make<StartButton>("Ok", nullptr, ButtonDefaultAnimType::PUNCH1);
  // A resting scale other than 1 tells a return to the starting value from a reset to {1, 1, 1}.
  b->transform()->localScale = {2, 2, 1};
  int actions = 0;
  b->action = [&] { ++actions; };
  s.h.Tap("Ok");
  EXPECT_EQ(actions, 1);
  // Both start at the resting scale, so they change only if the punch goes below it in x or above
  // it in y.
  float minX = 2, maxY = 2;
  int lockedFrames = 0;
  // 30 frames are 0.5 s, well past the punch of 0.3 s (18 frames). The count may be off by one
  // because Tap has already run a frame.
  for (int i = 0; i < 30; ++i) {
    if (!s.h.InputOpen()) ++lockedFrames;
    minX = std::min(minX, b->transform()->localScale.x);
    maxY = std::max(maxY, b->transform()->localScale.y);
    s.h.Step();
  }
  EXPECT_LT(minX, 2.0f);             // narrower
  EXPECT_GT(maxY, 2.0f);             // and taller
  EXPECT_NEAR(lockedFrames, 18, 1);  // 0.3 s
  EXPECT_EQ(b->transform()->localScale, (Vector3{2, 2, 1}));
  EXPECT_TRUE(s.h.InputOpen());
}

TEST(ButtonBaseTest, ASecondTapDuringThePunchDoesNotArrive) {
  Stage s;
  auto* b = s.Make("Ok", "audio/se/tap.ogg", ButtonDefaultAnimType::PUNCH1);
  int actions = 0;
  b->action = [&](ActionButton&) { ++actions; };
  s.h.Tap("Ok");
  // The first tap ran one frame, so this one falls early in the 18 locked frames and the closed
  // gate stops it.
  s.h.Tap("Ok");
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(s.Sounds().size(), 1u);
  // 0.4 s is 24 frames, enough for the 0.3 s punch to end and release its lock.
  s.h.Wait(0.4);
  s.h.Tap("Ok");
  EXPECT_EQ(actions, 2);
}

TEST(ButtonBaseTest, AButtonWithoutSoundOrAnimationOnlyRunsItsAction) {
  Stage s;
  auto* b = s.Make("Plain", nullptr, ButtonDefaultAnimType::NONE);
  int actions = 0;
  b->action = [&](ActionButton&) { ++actions; };
  s.h.log().Clear();
  s.h.Tap("Plain");
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(s.Sounds().empty());
  EXPECT_FALSE(s.h.log().Contains("PlayOneShot"));
  EXPECT_TRUE(s.input->lockObjectIDs.empty());
  EXPECT_TRUE(s.h.InputOpen());
}

TEST(ButtonBaseTest, AButtonWhoseActionDestroysItStillSoundsAndReleasesItsLock) {
  Stage s;
  auto* b = s.Make("Close", "audio/se/tap.ogg", ButtonDefaultAnimType::PUNCH1);
  // The object goes away while its own click is being handled, so the lock must be released by its
  // destruction, not by the end of the punch.
  b->action = [&](ActionButton& self) { self.GetWorld().Destroy(self.gameObject()); };
  s.h.Tap("Close");
  EXPECT_EQ(s.Sounds(), std::vector<std::string>{"audio/se/tap.ogg"});
  EXPECT_EQ(s.h.Find("Close"), nullptr);
  EXPECT_TRUE(s.input->lockObjectIDs.empty());
  EXPECT_TRUE(s.h.InputOpen());
  s.h.Wait(0.5);  // the punch was killed with the object: nothing left to run
  EXPECT_TRUE(s.h.InputOpen());
}

TEST(ButtonBaseTest, AfterThePunchInputStaysLockedWhileAPanelStillShows) {
  Stage s;
  auto* b = s.Make("Open", nullptr, ButtonDefaultAnimType::PUNCH1, -300);
  // The panel is created unfinished so that its tween fields are set before FinishConstruction; it
  // then shows itself by scaling for 1 s.
  b->action = [&](ActionButton&) {
    auto* panel = s.h.world().CreateGameObject("Panel", s.canvas, true);
    panel->AddComponent<Platform::Image>();
    auto* d = panel->AddComponent<Tween::DOTweenSetting>();
    d->_useTranType = Tween::TranType::RECT_TRAN;
    d->_useShowingTweenType = Tween::TweenType::SCALE;
    d->_showingDurationForScale = 1;
    s.h.world().FinishConstruction(panel);
  };
  s.h.Tap("Open");
  // At 0.5 s the 0.3 s punch has released the button's ID, but the panel's 1 s tween still keeps
  // input closed. The later wait reaches 1.2 s, past both.
  s.h.Wait(0.5);  // the punch is over, the panel is not
  EXPECT_FALSE(s.Locked(b->gameObject()->GetInstanceID()));
  EXPECT_FALSE(s.h.InputOpen());
  s.h.Wait(0.7);
  EXPECT_TRUE(s.h.InputOpen());
}

TEST(ButtonBaseTest, AnUnknownAnimationTypeFailsAfterTheSound) {
  Stage s;
  // The cast gives a value outside the known types. The sound still plays, the error ends up in
  // the log instead of leaving Tap, and no lock stays behind.
  s.Make("Odd", "audio/se/tap.ogg", static_cast<ButtonDefaultAnimType>(5));
  s.h.Tap("Odd");
  EXPECT_EQ(s.Sounds(), std::vector<std::string>{"audio/se/tap.ogg"});
  EXPECT_TRUE(s.h.log().Contains("argument out of range: _defaultAnimType = 5"));
  EXPECT_TRUE(s.h.InputOpen());
}

}  // namespace
}  // namespace Brennik::Scripts::UI::Buttons
