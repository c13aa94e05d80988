#pragma once

namespace Brennik::Platform {
class World;
}

namespace Brennik::Scripts::UI::Menu {

// Settings that hold the two store pages; their values belong to the deployment.
inline constexpr const char* kReviewUrlSetting = "store.reviewUrl";
inline constexpr const char* kOtherAppsUrlSetting = "store.otherAppsUrl";

// Opens the page a setting names, in the browser or store app. Only https: addresses open;
// an absent setting or any other address is refused with a warning. The result is not reported.
void OpenStorePage(Platform::World& world, const char* settingKey);

}  // namespace Brennik::Scripts::UI::Menu
