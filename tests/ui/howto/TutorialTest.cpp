/*
 * Walks a paged tutorial canvas with OK taps and checks page visibility, the input lock during
 * changes, and the `doWatchHowto` key in the save store, which turns true once the canvas has gone
 * after its last page. The fixture loads the scene; a test then opens the canvas or taps the help
 * button, and waits for input to open before tapping again, since a closed gate swallows a tap. A
 * separate test samples the demonstration animation at fixed times, without the scene or the
 * canvas.
 */
#include <gtest/gtest.h>

#include "audio/RegisterAudio.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/render/Canvas.h"
#include "platform/save/KeyValueStore.h"
#include "state/RegisterState.h"
#include "support/Harness.h"
#include "ui/buttons/RegisterUiButtons.h"
#include "ui/howto/AnimExplainUseItem.h"
#include "ui/howto/HowToCanvas.h"
#include "ui/howto/RegisterUiHowto.h"
#include "ui/tween/RegisterUiTween.h"

using namespace Brennik;
using namespace Brennik::Platform;
using Brennik::Testing::Harness;
using Scripts::UI::MainGame::HowTo::AnimExplainUseItem;
using Scripts::UI::MainGame::HowTo::HowToCanvas;

namespace {

Harness::Options TutorialOptions() {
  Harness::Options o;
  o.assets = std::string(MOOCAFE_FIXTURES_DIR) + "/flow";
  o.registerComponents = [](ComponentRegistry& r) {
    Scripts::RegisterStateComponents(r);
    Scripts::RegisterAudioComponents(r);
    Scripts::RegisterUiTweenComponents(r);
    Scripts::RegisterUiButtonsComponents(r);
    Scripts::RegisterUiHowtoComponents(r);
  };
  return o;
}

// Looks among inactive objects too; the named object must exist and carry a CanvasGroup.
float Alpha(Harness& h, const std::string& name) {
  return h.world().Find(name, true)->GetComponent<CanvasGroup>()->alpha;
}

struct Tutorial : ::testing::Test {
  Harness h{TutorialOptions()};
  HowToCanvas* canvas = nullptr;

  void SetUp() override {
    h.LoadScene("HowTo");
    h.Step();
  }
  void Open(const std::string& templ = "templates/howto/HowToCanvas.json") {
    canvas = h.Instantiate(templ)->GetComponent<HowToCanvas>();
    h.Step();  // the canvas and its first page start showing
    ASSERT_TRUE(h.WaitInput(2));
  }
  // OK, then wait until input is open again.
  void Ok() {
    // Tap's result says that the button was found, not that the press got through, so each call
    // leaves input open for the next one.
    ASSERT_TRUE(h.Tap("OkButton"));
    ASSERT_TRUE(h.WaitInput(2));
  }
  AnimExplainUseItem* Demo() { return h.world().Find("Page4", true)->GetComponent<AnimExplainUseItem>(); }
};

TEST_F(Tutorial, StepsThroughThePagesAndRecordsTheEndOnlyWhenTheCanvasIsGone) {
  Open();
  EXPECT_EQ(canvas->currentPage, 1);
  EXPECT_FLOAT_EQ(Alpha(h, "Page1"), 1);
  EXPECT_FLOAT_EQ(Alpha(h, "Page2"), 0);

  // A plain Tap instead of Ok() stops one frame into the change, while the lock can still be seen.
  ASSERT_TRUE(h.Tap("OkButton"));
  EXPECT_EQ(canvas->currentPage, 2);
  EXPECT_FALSE(h.InputOpen()) << "locked while the pages change";
  ASSERT_TRUE(h.WaitInput(2));
  EXPECT_FLOAT_EQ(Alpha(h, "Page1"), 0);
  EXPECT_FLOAT_EQ(Alpha(h, "Page2"), 1);
  EXPECT_NE(h.world().Find("Page1", true), nullptr) << "a hidden page stays in the canvas";

  Ok();  // page 3
  Ok();  // page 4
  Ok();  // page 5
  EXPECT_EQ(canvas->currentPage, 5);
  EXPECT_FALSE(h.store().HasKey("doWatchHowto"));

  // Again without waiting: the canvas is still hiding, so neither its removal nor the saved key
  // may have happened yet.
  ASSERT_TRUE(h.Tap("OkButton"));
  EXPECT_NE(h.Find("HowToCanvas"), nullptr) << "hides first";
  EXPECT_FALSE(h.store().HasKey("doWatchHowto"));
  ASSERT_TRUE(h.WaitInput(2));
  h.Step();
  EXPECT_EQ(h.world().Find("HowToCanvas", true), nullptr);
  EXPECT_TRUE(h.store().LoadBool("doWatchHowto"));
}

TEST_F(Tutorial, TheDemonstrationStartsOnceTheFourthPageHasAppearedAndKeepsRunning) {
  Open();
  Ok();
  Ok();
  // Two OKs lead from page 1 to page 3, so the demonstration's page has not been shown yet.
  EXPECT_FALSE(Demo()->enabled());
  ASSERT_TRUE(h.Tap("OkButton"));  // page 4 appears
  EXPECT_FALSE(Demo()->enabled()) << "only once page 4 has finished appearing";
  ASSERT_TRUE(h.WaitInput(2));
  EXPECT_TRUE(Demo()->enabled());
  Ok();  // on to page 5: the demonstration is not stopped
  EXPECT_TRUE(Demo()->enabled());
  // The change to page 5 and these 3 s take the demonstration past its first tap, where the
  // starting picture goes, but not to the restart at 8.5 s, which would show it again.
  h.Wait(3);
  EXPECT_FALSE(h.world().Find("InitItem", true)->activeSelf()) << "its first cycle has run";
}

TEST_F(Tutorial, ACanvasWithOnePageClosesAndRecordsOnTheFirstOk) {
  // With one page the first OK is also the last, so a single tap must both close the canvas and
  // write the key.
  Open("templates/howto/HowToOnePage.json");
  Ok();
  h.Step();
  EXPECT_EQ(h.world().Find("HowToCanvas", true), nullptr);
  EXPECT_TRUE(h.store().LoadBool("doWatchHowto"));
}

TEST_F(Tutorial, TheHelpButtonShowsItAgainFromTheFirstPageAfterItWasWatched) {
  h.store().SaveBool("doWatchHowto", true);
  ASSERT_TRUE(h.Tap("HelpButton"));
  h.Step();
  ASSERT_TRUE(h.WaitInput(2));
  auto* shown = h.Find("HowToCanvas");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetComponent<HowToCanvas>()->currentPage, 1);
  EXPECT_GT(Alpha(h, "HowToFrame"), 0.99f) << "the canvas shows itself";
  // The key was true before the canvas opened; setting it to false means the final true must come
  // from this viewing.
  h.store().SaveBool("doWatchHowto", false);
  // One OK for each of the five pages: four go on to the next page and the fifth closes the
  // canvas.
  for (int i = 0; i < 5; ++i) Ok();
  h.Step();
  EXPECT_EQ(h.world().Find("HowToCanvas", true), nullptr);
  EXPECT_TRUE(h.store().LoadBool("doWatchHowto"));
}

TEST_F(Tutorial, LeavingBeforeTheLastPageRecordsNothing) {
  Open();
  Ok();
  // Page 2 is showing. Destroying the canvas directly skips the last page, so nothing is saved,
  // and input must not stay locked.
  h.world().Destroy(canvas->gameObject());
  h.Step(2);
  EXPECT_FALSE(h.store().HasKey("doWatchHowto"));
  EXPECT_TRUE(h.InputOpen());
}

TEST_F(Tutorial, AnEmptyPageListFailsAtTheStartNamingTheCanvas) {
  GameObject* o = h.world().CreateGameObject("EmptyHowTo", nullptr, true);
  // No pages are assigned, so asking for the first one, index 0 of 0, fails; the log line carries
  // the object's name.
  o->AddComponent<HowToCanvas>();
  h.world().FinishConstruction(o);
  h.Step();
  EXPECT_TRUE(h.log().Contains("HowToCanvas on \"EmptyHowTo\": page index 0 is out of range (0 pages)"));
}

// The demonstration alone, sampled in the middle of each step of its 8.5 s cycle.
TEST(AnimExplainUseItemTest, PlaysItsEightAndAHalfSecondCycleAndRestartsFromTheFirstPosition) {
  Harness h{TutorialOptions()};
  h.Instantiate("templates/howto/Demo.json");
  auto* demo = h.world().Find("DemoPage", true)->GetComponent<AnimExplainUseItem>();
  auto* marker = static_cast<RectTransform*>(h.world().Find("Marker", true)->transform());
  h.Step(3);
  EXPECT_EQ(marker->anchoredPosition, (Vector2{200, -400})) << "waits, switched off, until enabled";
  demo->SetEnabled(true);
  h.Step();  // starts
  // Taken after the first enabled frame, so the sample times count from the start of the cycle.
  const double t0 = h.world().time().time;
  // Steps to an absolute time, so rounding errors don't add up from sample to sample. Adding 0.5
  // rounds to the nearest frame: going from 0.5 to 2.25 is 1.75 * 60 = 105 frames. Sample times
  // must therefore ascend.
  auto at = [&](double t) { h.Step(static_cast<int>((t0 + t - h.world().time().time) * 60 + 0.5)); };
  auto shown = [&](const char* name) { return h.world().Find(name, true)->activeSelf(); };
  struct Sample {
    double t;
    Vector2 marker;
    bool tap, init, top, item;
  };
  // The last two rows repeat the first two one cycle later: 8.5 + 0.5 = 9.0 and 8.5 + 2.25 =
  // 10.75.
  const Sample samples[] = {
      {0.5, {200, -400}, false, true, false, false},  // waiting
      {2.25, {14, 74}, true, true, false, false},     // first tap
      {3.0, {14, 74}, false, false, false, false},    // the starting picture has gone
      {4.75, {14, 290}, true, false, false, false},   // second tap, up in the room
      {5.5, {14, 290}, false, false, true, false},    // the top picture
      {7.25, {14, 74}, true, false, true, false},     // third tap
      {8.0, {14, 74}, false, false, true, true},      // the item picture
      {9.0, {200, -400}, false, true, false, false},  // the next cycle from the first position
      {10.75, {14, 74}, true, true, false, false},
  };
  for (const auto& s : samples) {
    SCOPED_TRACE("t = " + std::to_string(s.t));
    at(s.t);
    EXPECT_NEAR(marker->anchoredPosition.x, s.marker.x, 0.01);
    EXPECT_NEAR(marker->anchoredPosition.y, s.marker.y, 0.01);
    EXPECT_EQ(shown("Tap"), s.tap);
    EXPECT_EQ(shown("InitItem"), s.init);
    EXPECT_EQ(shown("Top"), s.top);
    EXPECT_EQ(shown("Item"), s.item);
  }
}

}  // namespace
