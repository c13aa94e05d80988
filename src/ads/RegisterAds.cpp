/*
 * Registers the advert components under string names and adds three script commands that steer
 * connectivity and adverts during a run. Each command reads one word, which OnOff turns into a
 * bool or rejects with a ScriptFailure. The ads and ad commands reach the ad network's test
 * controls through AdTests, so they fail in a run without that service, while network only writes
 * to AppContext.
 */
#include "ads/RegisterAds.h"

#include "ads/AdTestViews.h"
#include "ads/AdmobManager.h"
#include "ads/CloseAttDialog.h"
#include "ads/CloseLoadingAdFailed.h"
#include "ads/InterstitialAdController.h"
#include "platform/ads/AdNetwork.h"
#include "platform/app/AppContext.h"
#include "platform/core/World.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/script/ScriptCommands.h"

namespace Brennik::Scripts {
using namespace Platform;

void RegisterAdsComponents(ComponentRegistry& registry) {
  registry.Add<Ads::AdmobManager>("AdmobManager");
  registry.Add<Ads::InterstitialAdController>("InterstitialAdController");
  registry.Add<Ads::CloseLoadingAdFailed>("CloseLoadingAdFailed");
  registry.Add<Ads::CloseAttDialog>("CloseAttDialog");
  registry.Add<Ads::ViewBannerTest>("ViewBannerTest");
  registry.Add<Ads::ViewInterstitialTest>("ViewInterstitialTest");
  registry.Add<Ads::ViewRewardTest>("ViewRewardTest");
}

namespace {

// The match is exact and case-sensitive: with on and off as the choices, "on" gives true, "off"
// gives false, and "On" or an empty word throws, quoting the word next to the usage text.
bool OnOff(const std::string& word, const char* on, const char* off, const std::string& usage) {
  if (word == on) return true;
  if (word == off) return false;
  throw ScriptFailure::Expected(std::string(on) + " or " + off + " (" + usage + ")", "\"" + word + "\"");
}

// A run may have no AdNetwork service; the null lookup becomes a script failure that says what was
// expected.
Platform::Ads::AdTestControls& AdTests(ScriptContext& ctx) {
  auto* network = ctx.world().FindService<Platform::Ads::AdNetwork>();
  if (!network) throw ScriptFailure::Expected("an ad network in this run", "none");
  return network->TestControls();
}

}  // namespace

void RegisterAdsScriptCommands(ScriptCommands& commands) {
  commands.Register("network", {"network on|off", 1, 1, false, [](ScriptContext& ctx, const auto& args) {
                                  const bool on = OnOff(args[0], "on", "off", "network on|off");
                                  // Switching on selects the local-area kind of reachability; no
                                  // command here selects another kind.
                                  ctx.world().Service<AppContext>().internetReachability =
                                      on ? NetworkReachability::ReachableViaLocalAreaNetwork
                                         : NetworkReachability::NotReachable;
                                }});
  commands.Register("ads", {"ads fill|fail", 1, 1, false, [](ScriptContext& ctx, const auto& args) {
                              const bool fill = OnOff(args[0], "fill", "fail", "ads fill|fail");
                              AdTests(ctx).SetFill(fill);
                            }});
  commands.Register("ad", {"ad watch|close", 1, 1, false, [](ScriptContext& ctx, const auto& args) {
                             const bool watch = OnOff(args[0], "watch", "close", "ad watch|close");
                             auto& network = AdTests(ctx);
                             // Checked before either action, so watch and close both need an
                             // advert already showing. A misspelt word or an absent ad network is
                             // reported first, by the two lines above.
                             if (!network.IsShowing())
                               throw ScriptFailure::Expected("a full-screen advert on screen", "none");
                             watch ? network.Watch() : network.CloseShown();
                             // What the advert's events moved to the main loop runs in this frame.
                             ctx.runner.Frames(1);
                           }});
}

}  // namespace Brennik::Scripts
