#pragma once

namespace Brennik::Platform {
class ComponentRegistry;
class ScriptCommands;
}  // namespace Brennik::Platform

namespace Brennik::Scripts {

// AdmobManager, InterstitialAdController, CloseLoadingAdFailed, CloseAttDialog, ViewBannerTest,
// ViewInterstitialTest, ViewRewardTest.
void RegisterAdsComponents(Platform::ComponentRegistry& registry);
// network on|off, ads fill|fail, ad watch, ad close.
void RegisterAdsScriptCommands(Platform::ScriptCommands& commands);

}  // namespace Brennik::Scripts
