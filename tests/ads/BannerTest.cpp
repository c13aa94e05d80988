// Banners: requested after initialisation, shown the frame after they load, never retried.
#include <gtest/gtest.h>

#include <thread>

#include "ads/AdsWorld.h"
#include "platform/core/Enum.h"
#include "platform/core/RectTransform.h"
#include "platform/render/Layout.h"
#include "platform/render/Text.h"

namespace Brennik::Scripts::Ads::Testing {
namespace {

// With interstitials off, their loads and log lines stay out of the banner checks, some of which
// compare the whole log.
constexpr const char* kBothBanners =
    R"({"ads": {"doUseTopBanner": true, "doUseBottomBanner": true, "doUseInterstitial": false}})";

// Looks the strip up by its path under the given root. A missing strip records a failure and gives
// a default rectangle, so the caller goes on without dereferencing null.
Platform::Rect StripRect(AdsWorld& w, const std::string& root) {
  auto* strip = w.h.Find(root + "/AdBannerStrip");
  EXPECT_NE(strip, nullptr) << root;
  if (!strip) return {};
  return *Platform::Layout::ScreenRect(*static_cast<Platform::RectTransform*>(strip->transform()));
}

TEST(Banners, BothAreShownInStripsAtTheTopAndBottom) {
  AdsWorld w(kBothBanners);
  // The mark comes before Load because the show lines are logged during the start-up frames.
  auto mark = w.Mark();
  w.Load();
  EXPECT_TRUE(w.HasSince(mark, "Show Top Banner"));
  // HasSince compares whole lines, so the expected text must repeat the logged spelling exactly.
  EXPECT_TRUE(w.HasSince(mark, "Show Bottomm Banner"));
  const auto top = StripRect(w, "AdBannerTop");
  const auto bottom = StripRect(w, "AdBannerBottom");
  // Heights run downward on a 540 by 960 screen: the top strip begins at 0, and the bottom strip's
  // y plus its height reaches 960.
  EXPECT_FLOAT_EQ(top.y, 0);
  EXPECT_FLOAT_EQ(top.width, 540);
  EXPECT_GT(top.height, 0);
  EXPECT_FLOAT_EQ(bottom.y + bottom.height, 960);
  EXPECT_EQ(w.admob().banner(BannerPos::Top)->position(), Platform::Ads::AdPosition::Top);

  mark = w.Mark();
  w.admob().BannerViewHide(BannerPos::Top);
  // Hiding takes the strip away within the call, and showing puts it back just as directly; no
  // frame runs between these checks.
  EXPECT_EQ(w.h.Find("AdBannerTop/AdBannerStrip"), nullptr);
  w.admob().ShowBanner(BannerPos::Top);
  EXPECT_NE(w.h.Find("AdBannerTop/AdBannerStrip"), nullptr);
  w.admob().BannerDestory(BannerPos::Bottom);
  w.h.Step(1);
  EXPECT_EQ(w.h.Find("AdBannerBottom"), nullptr);
  EXPECT_EQ(w.admob().banner(BannerPos::Bottom), nullptr);
  // The whole list is compared, so an extra line or another order fails as surely as a missing
  // one.
  EXPECT_EQ(w.LinesSince(mark), (std::vector<std::string>{"Hide Banner", "Show Top Banner", "Destroy Banner"}));
}

// Passes banner calls on to the world's presenter, noting the thread of each.
struct ThreadNotingPresenter : Platform::Ads::AdPresenter {
  // Takes the presenter's place on the network and forwards to the network object. It must be
  // built before Load, or the banner shows of start-up go unrecorded.
  explicit ThreadNotingPresenter(AdsWorld& w) : w(w), inner(w.network()) { w.sim().SetPresenter(this); }
  // Hands presenting back, since the network would otherwise keep a pointer to a destroyed object.
  // Declared after the world, this presenter is destroyed first, while the world still exists.
  ~ThreadNotingPresenter() override { w.sim().SetPresenter(&inner); }
  void PresentFullScreen(std::shared_ptr<Platform::Ads::FullScreenSession> s) override {
    inner.PresentFullScreen(std::move(s));
  }
  void ShowBanner(const void* b, Platform::Ads::AdPosition p, Platform::Ads::AdSize s, const std::string& id) override {
    threads.push_back(std::this_thread::get_id());
    inner.ShowBanner(b, p, s, id);
  }
  void HideBanner(const void* b) override {
    threads.push_back(std::this_thread::get_id());
    inner.HideBanner(b);
  }
  void RemoveBanner(const void* b) override {
    threads.push_back(std::this_thread::get_id());
    inner.RemoveBanner(b);
  }
  AdsWorld& w;
  Platform::Ads::AdPresenter& inner;
  std::vector<std::thread::id> threads;
};

// The loads are answered on the network's worker; the strips are world objects, so the show must
// wait for the main loop.
TEST(Banners, AreShownOnTheMainThreadThoughTheirLoadsAnswerOnTheWorker) {
  AdsWorld w(kBothBanners);
  ThreadNotingPresenter presenter(w);
  w.Load();
  w.admob().BannerViewHide(BannerPos::Top);
  // Two shows at start-up and one hide make three calls. The count is asserted because the loop
  // below would also pass on an empty list.
  ASSERT_EQ(presenter.threads.size(), 3u);
  for (auto id : presenter.threads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_NE(w.h.Find("AdBannerBottom/AdBannerStrip"), nullptr);
}

TEST(Banners, EachIsRequestedWithItsOwnUnit) {
  // With isTest off the configured ids are used, and they differ so that a mix-up between the two
  // banners shows in the labels.
  AdsWorld w(R"({"ads": {"doUseTopBanner": true, "doUseBottomBanner": true, "doUseInterstitial": false,
                 "isTest": false, "topBannerIdAndroid": "prod-top", "bottomBannerIdAndroid": "prod-bottom"}})");
  w.Load();
  // A missing label gives "none", so the comparison fails with a readable value.
  auto label = [&](const std::string& root) {
    auto* o = w.h.Find(root + "/AdBannerStrip/AdBannerLabel");
    return o ? o->GetComponent<Platform::Text>()->text : std::string("none");
  };
  EXPECT_EQ(label("AdBannerTop"), "Test Ad  prod-top");
  EXPECT_EQ(label("AdBannerBottom"), "Test Ad  prod-bottom");
}

TEST(Banners, FailedBannerStaysHiddenAndIsNotRequestedAgain) {
  AdsWorld w(R"({"ads": {"doUseTopBanner": true, "doUseInterstitial": false, "simulatedFill": false}})");
  auto mark = w.Mark();
  w.Load();
  // Read after start-up, so the failed request is already counted and the 30 seconds that follow
  // must add nothing.
  const int loads = w.sim().loadCount();
  w.h.Wait(30);
  EXPECT_EQ(w.sim().loadCount(), loads);
  EXPECT_FALSE(w.HasSince(mark, "Show Top Banner"));
  EXPECT_EQ(w.h.Find("AdBannerTop"), nullptr);
}

TEST(Banners, ErrorSwitchRunsTheFailedHandlerOnTheNextFrame) {
  AdsWorld w(R"({"ads": {"isErrorTest": true, "doUseInterstitial": false}})");
  w.Load();
  auto mark = w.Mark();
  w.admob().ShowBanner(BannerPos::Top);
  w.admob().ShowBanner(BannerPos::Bottom);
  // The calls themselves log nothing; the failed handler is put off to the next frame.
  EXPECT_TRUE(w.LinesSince(mark).empty());
  w.h.Step(1);
  // Nothing follows the colon because this path carries no error text. The lines keep the order of
  // the two calls.
  EXPECT_EQ(w.LinesSince(mark),
            (std::vector<std::string>{"Top Banner ad failed to load: ", "Bottom Banner ad failed to load: "}));
}

TEST(Banners, PositionOutsideTopAndBottomIsRejectedNamingTheArgument) {
  AdsWorld w(kBothBanners);
  w.Load();
  const auto bad = static_cast<BannerPos>(7);
  for (auto call : {&AdmobManager::ShowBanner, &AdmobManager::BannerViewHide, &AdmobManager::BannerDestory}) {
    try {
      (w.admob().*call)(bad);
      // Reached only if the call returns without throwing.
      ADD_FAILURE() << "no error";
    } catch (const Platform::ArgumentOutOfRange& e) {
      EXPECT_EQ(e.argument(), "bannerPos");
    }
  }
  // A rejected position must not fall back to a real banner, so both must still be there after the
  // hide and destroy calls.
  EXPECT_NE(w.h.Find("AdBannerTop"), nullptr);
  EXPECT_NE(w.h.Find("AdBannerBottom"), nullptr);
}

TEST(Banners, BannerTestViewBeforeTheBannerExistsShowsNothing) {
  AdsWorld w(R"({"ads": {"doUseInterstitial": false}})");
  w.Load();
  auto mark = w.Mark();
  ASSERT_TRUE(w.h.Tap("BannerTest"));
  // The show line is logged even with no banner to show, so the missing object below is the real
  // check.
  EXPECT_TRUE(w.HasSince(mark, "Show Bottomm Banner"));
  EXPECT_EQ(w.h.Find("AdBannerBottom"), nullptr);
}

}  // namespace
}  // namespace Brennik::Scripts::Ads::Testing
