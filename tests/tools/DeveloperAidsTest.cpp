/*
 * Drives a screenshot component and a transform logger in a headless world and checks the files,
 * log lines and drawn items that result. The screenshot fixture builds its component on an object
 * still under construction, lets a derived fixture change the fields through a virtual hook, then
 * finishes the object and runs a frame. Tests inject keys or taps, each followed by a frame, and
 * look into the harness's data folder. The log accumulates within a test, so a check on a later
 * shot clears it or compares counts.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/app/Backend.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/core/RectTransform.h"
#include "platform/input/EventSystem.h"
#include "platform/input/EventTrigger.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "support/Harness.h"
#include "tools/ScreenShot.h"
#include "tools/TransformLog.h"

using namespace Brennik;
using namespace Brennik::Platform;
using Brennik::Testing::Harness;
using Scripts::Tools::ScreenShot;
using Scripts::Tools::TransformLog;
namespace fs = std::filesystem;

namespace {

struct ScreenShotTest : ::testing::Test {
  Harness h;
  ScreenShot* shot = nullptr;

  void SetUp() override {
    h.world().Spawn("EventSystem")->AddComponent<EventSystem>();
    GameObject* o = h.world().CreateGameObject("ScreenShot");
    shot = o->AddComponent<ScreenShot>();
    // The fields must be set before FinishConstruction and the first frame, as values set in an
    // editor would be.
    Configure(*shot);
    h.world().FinishConstruction(o);
    h.Step();
  }
  // Called from SetUp, not from a constructor, so the override of a derived fixture is the one
  // that runs.
  virtual void Configure(ScreenShot&) {}

  void Key(int key) {
    h.backend().Inject({PlatformEvent::Type::KeyDown, {}, key});
    h.Step();
  }
  bool ButtonShown() {
    // The lookup includes inactive objects, so a hidden button and a missing one both end as
    // false.
    GameObject* b = h.world().Find("ShotButton", true);
    return b && b->activeInHierarchy();
  }
  std::vector<fs::path> Files(const fs::path& folder) const {
    std::vector<fs::path> out;
    // Before the first shot there is no folder, and directory_iterator would throw on it; the
    // result is then empty.
    if (fs::exists(folder))
      for (auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename());
    return out;
  }
  std::string Folder() const { return h.dataPath().string() + "/ScreenShots/"; }
};

TEST_F(ScreenShotTest, SurvivesSceneLoadsAsThePersistentInstance) {
  EXPECT_TRUE(shot->gameObject()->dontDestroyOnLoad());
  EXPECT_EQ(ScreenShot::Instance(), shot);
}

TEST_F(ScreenShotTest, QTogglesTheShotButtonAndPShootsEitherWay) {
  EXPECT_FALSE(ButtonShown());
  Key('Q');
  EXPECT_TRUE(ButtonShown());
  Key('Q');
  EXPECT_FALSE(ButtonShown());

  Key('P');
  auto files = Files(Folder());
  ASSERT_EQ(files.size(), 1u);
  // Ten digits are month, day, hour, minute and second, two each: 0403140509img.png for 3 April,
  // 14:05:09.
  EXPECT_TRUE(std::regex_match(files[0].string(), std::regex(R"(\d{10}img\.png)"))) << files[0];
  EXPECT_TRUE(h.log().Contains("CreateFolder: " + Folder()));
  EXPECT_TRUE(h.log().Contains("Title: " + files[0].string()));
  EXPECT_TRUE(h.log().Contains("Directory: " + Folder()));
  EXPECT_FALSE(h.log().Contains("The path exists"));
}

TEST_F(ScreenShotTest, TheOnScreenButtonShootsAndALaterShotFindsTheFolder) {
  Key('Q');
  ASSERT_TRUE(h.Tap("ShotButton"));
  ASSERT_EQ(Files(Folder()).size(), 1u);
  // Drops the first shot's lines; its "CreateFolder" would otherwise fail the last check.
  h.log().Clear();
  Key('P');
  EXPECT_TRUE(h.log().Contains("The path exists"));
  EXPECT_FALSE(h.log().Contains("CreateFolder"));
}

TEST_F(ScreenShotTest, TheButtonIsHandledDirectlySoNoLockOrPanelStopsIt) {
  Key('Q');
  struct Case {
    const char* what;
    bool lockInput;
    bool coverWithPanel;
    Vector2 tap;
    int shots;  // shots the tap takes
  };
  // The button covers x 10 to 50 and y 10 to 30, so (30, 20) is its centre and (60, 20) lies 10
  // pixels to its right.
  const Case cases[] = {
      {"input locked", true, false, {30, 20}, 1},
      {"a panel above it", false, true, {30, 20}, 1},
      {"beside the button", false, false, {60, 20}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An inactive event system is what locked input means here; taps through it would go nowhere.
    h.world().Find("EventSystem", true)->SetActive(!c.lockInput);
    GameObject* panel = nullptr;
    if (c.coverWithPanel) {
      panel = h.world().Spawn("Cover", nullptr, true);
      panel->AddComponent<Canvas>()->sortingOrder = 32000;
      GameObject* fill = h.world().Spawn("CoverFill", panel, true);
      auto* r = static_cast<RectTransform*>(fill->transform());
      // Anchors at opposite corners stretch the fill over its parent, so it lies over the button
      // too.
      r->anchorMin = {0, 0};
      r->anchorMax = {1, 1};
      fill->AddComponent<Image>();
      fill->AddComponent<EventTrigger>();
    }
    h.Step();
    // The log keeps the shots of earlier cases, so the difference is what this tap took.
    const int before = h.log().Count("Title: ");
    h.TapAt(c.tap);
    EXPECT_EQ(h.log().Count("Title: ") - before, c.shots);
    // Undoes the lock and the panel, and runs a frame, so that the next case starts from the same
    // scene.
    h.world().Find("EventSystem", true)->SetActive(true);
    if (panel) h.world().Destroy(panel);
    h.Step();
  }
}

TEST_F(ScreenShotTest, TheButtonSitsTenPixelsFromTheTopLeft) {
  Key('Q');
  ASSERT_TRUE(ButtonShown());
  const auto frame = h.backend().lastFrame();
  bool found = false;
  for (const auto& item : frame.items)
    if (item.kind == DrawItem::Kind::Fill && item.dst == Rect{10, 10, 40, 20}) found = true;
  EXPECT_TRUE(found);
}

struct NestedFolder : ScreenShotTest {
  void Configure(ScreenShot& s) override {
    // Neither "shots" nor "2026" exists beforehand, so the shot has to create both levels.
    s._screenShotFolder = "/shots/2026/";
    s._imageTitle = "_title";
    s._timeStampStyle = ScreenShot::TIME_STAMP::YYYYMMDDHHMMSS;
    s._shotButtonActive = true;
  }
};

TEST_F(NestedFolder, CreatesTheFolderWithItsParentsAndUsesTheLongStamp) {
  EXPECT_TRUE(ButtonShown()) << "set in the editor, shown from the start";
  Key('P');
  auto files = Files(h.dataPath() / "shots" / "2026");
  ASSERT_EQ(files.size(), 1u);
  // "20" and twelve more digits make the fourteen of the long stamp, four of them for the year.
  EXPECT_TRUE(std::regex_match(files[0].string(), std::regex(R"(20\d{12}_title\.png)"))) << files[0];
}

struct EscapingFolder : ScreenShotTest {
  // From the data folder, ".." leads to its parent, so the target would be a sibling folder named
  // "outside".
  void Configure(ScreenShot& s) override { s._screenShotFolder = "/../outside/"; }
};

TEST_F(EscapingFolder, AFolderOutsideTheDataFolderIsRefused) {
  Key('P');
  EXPECT_FALSE(fs::exists(h.dataPath().parent_path() / "outside"));
  EXPECT_TRUE(h.log().Contains("is not inside the data folder"));
}

TEST(ScreenShotTimeStamp, FormatsMonthDayHourMinuteSecondWithOrWithoutTheYear) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so 2026 is stored as 126 and April as 3.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 3;  // April
  t.tm_mday = 3;
  t.tm_hour = 14;
  t.tm_min = 5;
  t.tm_sec = 9;
  EXPECT_EQ(ScreenShot::TimeStamp(ScreenShot::TIME_STAMP::MMDDHHMMSS, t), "0403140509");
  EXPECT_EQ(ScreenShot::TimeStamp(ScreenShot::TIME_STAMP::YYYYMMDDHHMMSS, t), "20260403140509");
  EXPECT_THROW(ScreenShot::TimeStamp(static_cast<ScreenShot::TIME_STAMP>(7), t), ArgumentOutOfRange);
}

TEST(TransformLogTest, LogsWorldAndLocalPositionEveryFrame) {
  Harness h;
  GameObject* parent = h.world().Spawn("Table");
  parent->transform()->localPosition = {1, 2, 0};
  GameObject* child = h.world().Spawn("Cup", parent);
  child->transform()->localPosition = {0.5f, -0.25f, 3};
  child->AddComponent<TransformLog>();
  h.Step();
  // The parent is neither turned nor scaled, so world is parent plus local: 1 + 0.5 = 1.50, 2 -
  // 0.25 = 1.75, 0 + 3 = 3.00. Comparing the whole log also shows that nothing else was written.
  EXPECT_EQ(h.log().texts(), (std::vector<std::string>{"-- Cup : transform.position --", "(1.50, 1.75, 3.00)",
                                                       "-- Cup : transform.localPosition --", "(0.50, -0.25, 3.00)"}));
  h.Step();
  EXPECT_EQ(h.log().Count("-- Cup : transform.position --"), 2);
}

}  // namespace
