#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdmobManager.h"
#include "ads/RegisterAds.h"
#include "audio/RegisterAudio.h"
#include "platform/ads/AdNetwork.h"
#include "platform/app/AppContext.h"
#include "platform/core/World.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/save/KeyValueStore.h"
#include "state/RegisterState.h"
#include "support/Harness.h"
#include "ui/buttons/RegisterUiButtons.h"
#include "ui/tween/RegisterUiTween.h"

namespace Brennik::Scripts::Ads::Testing {

// A headless run on the hints fixture folder: the ad network answers at once on its worker
// thread, so every step is on the manual clock.
struct AdsWorld {
  static Brennik::Testing::Harness::Options Options(const std::string& settings,
                                                    std::function<void(Platform::ComponentRegistry&)> more,
                                                    std::shared_ptr<Platform::KeyValueStore> store = nullptr) {
    Brennik::Testing::Harness::Options o;
    o.store = std::move(store);
    o.assets = MOOCAFE_FIXTURES_DIR "/hints";
    o.settingsJson = settings;
    o.registerComponents = [more](Platform::ComponentRegistry& r) {
      RegisterStateComponents(r);
      RegisterAudioComponents(r);
      RegisterUiTweenComponents(r);
      RegisterUiButtonsComponents(r);
      RegisterAdsComponents(r);
      if (more) more(r);
    };
    return o;
  }

  explicit AdsWorld(const std::string& settings = "{}", std::function<void(Platform::ComponentRegistry&)> more = {},
                    std::shared_ptr<Platform::KeyValueStore> store = nullptr)
      : h(Options(settings, std::move(more), std::move(store))) {}

  // Loads the scene and runs the frames of start-up: Start (initialisation), then the
  // initialisation's completion on the next frame, then the frame after the first answers.
  void Load(const std::string& scene = "Ads") {
    h.LoadScene(scene);
    h.Step(3);
  }

  AdmobManager& admob() { return *AdmobManager::Instance(); }
  Platform::Ads::AdNetwork& network() { return h.world().Service<Platform::Ads::AdNetwork>(); }
  Platform::Ads::SimulatedAdNetwork& sim() { return network().simulated(); }
  bool Dialog(const std::string& tag) { return h.world().FindWithTag(tag) != nullptr; }
  int DialogCount(const std::string& tag) { return static_cast<int>(h.world().FindGameObjectsWithTag(tag).size()); }
  void SetNetwork(bool on) {
    h.world().Service<Platform::AppContext>().internetReachability =
        on ? Platform::NetworkReachability::ReachableViaLocalAreaNetwork : Platform::NetworkReachability::NotReachable;
  }

  // Log lines from `mark` on (a mark is log().lines().size() taken before).
  std::vector<std::string> LinesSince(std::size_t mark) {
    auto all = h.log().texts();
    return {all.begin() + static_cast<long>(std::min(mark, all.size())), all.end()};
  }
  std::size_t Mark() { return h.log().lines().size(); }
  int CountSince(std::size_t mark, const std::string& exact) {
    auto lines = LinesSince(mark);
    return static_cast<int>(std::count(lines.begin(), lines.end(), exact));
  }
  bool HasSince(std::size_t mark, const std::string& exact) { return CountSince(mark, exact) > 0; }

  Brennik::Testing::Harness h;
};

// Counts what the three streams publish.
struct StreamCounter {
  explicit StreamCounter(AdmobManager& m) {
    subs.push_back(m.OnCompWatchVideoAd().Subscribe([this](const RewardTargetType& t) { rewards.push_back(t); }));
    subs.push_back(m.OnCloseVideoAd().Subscribe([this] { ++closes; }));
    subs.push_back(m.OnFailToLoadWatchVideoAd().Subscribe([this] { ++failures; }));
  }
  ~StreamCounter() {
    for (auto& s : subs) s.Dispose();
  }
  std::vector<RewardTargetType> rewards;
  int closes = 0;
  int failures = 0;
  std::vector<Platform::Disposable> subs;
};

}  // namespace Brennik::Scripts::Ads::Testing
