/*
 * Drives the menu scene headlessly, with taps and simulated frames, and checks what its buttons do
 * to panels, sound and store pages. The fixture builds a harness, loads the scene and steps once
 * for each test. The tests then tap objects by name, wait until input opens again, and read alpha,
 * sprite, mute flags or the recorded pages. Input closes while a panel animates, so a wait stands
 * between one tap and the next. The last test builds its own harness because it needs other store
 * settings.
 */
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/RegisterAudio.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "state/RegisterState.h"
#include "support/Harness.h"
#include "ui/buttons/RegisterUiButtons.h"
#include "ui/menu/RegisterUiMenu.h"
#include "ui/menu/SoundButton.h"
#include "ui/tween/RegisterUiTween.h"

using namespace Brennik;
using namespace Brennik::Platform;
using Brennik::Testing::Harness;
using Scripts::Audio::AudioManager;

namespace {

// The settings are JSON text. With the default empty object no store page is configured, so a test
// that opens one must pass its key.
Harness::Options MenuOptions(const std::string& settings = "{}") {
  Harness::Options o;
  o.assets = std::string(MOOCAFE_FIXTURES_DIR) + "/flow";
  o.settingsJson = settings;
  o.registerComponents = [](ComponentRegistry& r) {
    Scripts::RegisterStateComponents(r);
    Scripts::RegisterAudioComponents(r);
    Scripts::RegisterUiTweenComponents(r);
    Scripts::RegisterUiButtonsComponents(r);
    Scripts::RegisterUiMenuComponents(r);
  };
  return o;
}

struct Menu : ::testing::Test {
  Harness h{MenuOptions(
      R"({"store": {"reviewUrl": "https://example.com/review", "otherAppsUrl": "https://example.com/apps"}})")};
  void SetUp() override {
    h.LoadScene("Menu");
    h.Step();
  }
  // The fatal checks leave only this helper: after a failed tap the calling test is marked failed
  // but still runs its next line.
  void TapAndSettle(const std::string& name) {
    ASSERT_TRUE(h.Tap(name)) << name;
    ASSERT_TRUE(h.WaitInput(2)) << name;
  }
  float Alpha(const std::string& name) { return h.world().Find(name, true)->GetComponent<CanvasGroup>()->alpha; }
  // An image without a sprite reads as "none", so a comparison fails with a readable value instead
  // of following a null pointer.
  std::string Sprite(const std::string& name) {
    auto& s = h.world().Find(name, true)->GetComponent<Image>()->sprite;
    return s ? s->path : "none";
  }
};

TEST_F(Menu, TheMenuButtonShowsTheMenuAndItsCloseButtonHidesThenRemovesIt) {
  ASSERT_TRUE(h.Tap("OpenMenuButton"));
  ASSERT_NE(h.Find("Menu"), nullptr);
  // No frame has run since the tap, so the lock must have been taken inside the tap itself.
  EXPECT_FALSE(h.InputOpen()) << "the button started the show";
  ASSERT_TRUE(h.WaitInput(2));
  EXPECT_FLOAT_EQ(Alpha("MenuPanel"), 1);

  ASSERT_TRUE(h.Tap("CloseMenuButton"));
  // Long enough for the fade to have begun, too short for it to end: alpha has dropped but the
  // object must still exist.
  h.Wait(0.15);
  EXPECT_NE(h.Find("Menu"), nullptr) << "still hiding";
  EXPECT_LT(Alpha("MenuPanel"), 1);
  ASSERT_TRUE(h.WaitInput(2));
  // Input can open before the object is gone, so one more frame is given for the removal.
  h.Step();
  EXPECT_EQ(h.world().Find("Menu", true), nullptr);
}

TEST_F(Menu, TheResetAndCreditPanelsShowThemselvesAndCloseFromTheirOwnButton) {
  struct Case {
    const char *open, *panel, *frame, *close;
  };
  const Case cases[] = {{"OpenResetPanelButton", "ResetPanel", "ResetFrame", "CloseResetPanelButton"},
                        {"OpenCreditButton", "CreditPanel", "CreditFrame", "CloseCreditPanelButton"}};
  TapAndSettle("OpenMenuButton");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    ASSERT_TRUE(h.Tap(c.open));
    ASSERT_NE(h.Find(c.panel), nullptr);
    // Unlike the menu, these panels start their own show, so a frame has to pass before input is
    // seen closed.
    h.Step();
    EXPECT_FALSE(h.InputOpen()) << "the panel shows itself";
    ASSERT_TRUE(h.WaitInput(2));
    EXPECT_FLOAT_EQ(Alpha(c.frame), 1);

    ASSERT_TRUE(h.Tap(c.close));
    EXPECT_NE(h.Find(c.close), nullptr) << "the root, button included, goes only once hidden";
    ASSERT_TRUE(h.WaitInput(2));
    h.Step();
    EXPECT_EQ(h.world().Find(c.panel, true), nullptr);
    EXPECT_NE(h.Find("Menu"), nullptr) << "the menu below stays";
  }
}

TEST_F(Menu, TheSoundSwitchMutesBothPlayersAndUnmutesThemOnTheNextTap) {
  TapAndSettle("OpenMenuButton");
  auto* audio = AudioManager::Instance();
  EXPECT_EQ(Sprite("SoundButton"), "sprites/on.svg");
  TapAndSettle("SoundButton");
  EXPECT_EQ(Sprite("SoundButton"), "sprites/off.svg");
  EXPECT_TRUE(audio->BGMSource->mute);
  EXPECT_TRUE(audio->SESource->mute);
  TapAndSettle("SoundButton");
  EXPECT_EQ(Sprite("SoundButton"), "sprites/on.svg");
  EXPECT_FALSE(audio->BGMSource->mute);
  EXPECT_FALSE(audio->SESource->mute);
}

TEST_F(Menu, ASwitchCreatedWhileMutedShowsOffAndItsFirstTapUnmutes) {
  TapAndSettle("OpenMenuButton");
  TapAndSettle("SoundButton");
  TapAndSettle("CloseMenuButton");
  // Lets the old menu disappear first; otherwise the lookup by name below could find the old
  // switch instead of the new one.
  h.Step();
  TapAndSettle("OpenMenuButton");
  // This switch was built after the mute, so its state can only come from the players and not from
  // an earlier tap on it.
  auto* sound = h.Find("SoundButton")->GetComponent<Scripts::UI::MainGame::Menu::SoundButton>();
  EXPECT_FALSE(sound->isOnSound);
  EXPECT_EQ(Sprite("SoundButton"), "sprites/off.svg") << "the picture shows the players' mute";
  TapAndSettle("SoundButton");
  EXPECT_FALSE(AudioManager::Instance()->BGMSource->mute);
  EXPECT_FALSE(AudioManager::Instance()->SESource->mute);
  EXPECT_EQ(Sprite("SoundButton"), "sprites/on.svg");
}

TEST_F(Menu, TheStoreButtonsOpenTheirSettingsPages) {
  // This button is tapped before the menu is opened, the review button after it. The list compared
  // below therefore fixes both the order and the number of opened pages.
  TapAndSettle("OtherAppButton");
  TapAndSettle("OpenMenuButton");
  TapAndSettle("ReviewButton");
  EXPECT_EQ(h.backend().openedUrls(),
            (std::vector<std::string>{"https://example.com/apps", "https://example.com/review"}));
}

TEST(MenuStorePages, OnlyHttpsAddressesOpenAndAMissingSettingIsReported) {
  // The raw string needs the delimiter j because its value contains a closing parenthesis followed
  // by a quote, which would end a plain raw string early.
  Harness h{MenuOptions(R"j({"store": {"otherAppsUrl": "javascript:alert(1)"}})j")};
  h.LoadScene("Menu");
  h.Step();
  ASSERT_TRUE(h.Tap("OtherAppButton"));
  ASSERT_TRUE(h.WaitInput(2));
  ASSERT_TRUE(h.Tap("OpenMenuButton"));
  ASSERT_TRUE(h.WaitInput(2));
  ASSERT_TRUE(h.Tap("ReviewButton"));
  // Covers both taps; the two log checks below tell the reasons apart, a wrong scheme for one and
  // an absent key for the other.
  EXPECT_TRUE(h.backend().openedUrls().empty());
  EXPECT_TRUE(h.log().Contains("refused to open a URL that is not https"));
  EXPECT_TRUE(h.log().Contains("store.reviewUrl\" is not set"));
}

}  // namespace
