#pragma once
#include <ctime>
#include <filesystem>
#include <span>
#include <string>

#include "platform/core/Enum.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "state/Singleton.h"

namespace Brennik::Scripts::Tools {

// Developer aid: Q shows or hides an on-screen "Shot" button, P (or the button) writes the screen
// as a PNG named by the local time under the app's data folder.
class ScreenShot : public State::Singleton<ScreenShot> {
 public:
  enum class TIME_STAMP { MMDDHHMMSS = 0, YYYYMMDDHHMMSS = 1 };

  TIME_STAMP _timeStampStyle = TIME_STAMP::MMDDHHMMSS;
  std::string _imageTitle = "img";
  std::string _screenShotFolder = "/ScreenShots/";
  bool _shotButtonActive = false;

  static void Fields(Platform::FieldList<ScreenShot>& f) {
    f.Add("_timeStampStyle", &ScreenShot::_timeStampStyle)
        .Add("_imageTitle", &ScreenShot::_imageTitle)
        .Add("_screenShotFolder", &ScreenShot::_screenShotFolder)
        .Add("_shotButtonActive", &ScreenShot::_shotButtonActive);
  }

  void Awake() override;
  void Update() override;

  // Writes the shot now; the file is the frame presented next.
  void TakeShot();
  // "0403140509" (MMddHHmmss) or "20260403140509" (yyyyMMddHHmmss).
  static std::string TimeStamp(TIME_STAMP style, const std::tm& local);

 private:
  void ShowShotButton(bool show);
  Platform::GameObject* CreateShotButton();

  bool registered_ = false;
  bool shotPressed_ = false;  // the pointer went down on the shot button and is not up yet
  Platform::Ref<Platform::GameObject> shotCanvas_;
};

inline constexpr Platform::EnumEntry<ScreenShot::TIME_STAMP> kTimeStampMembers[] = {
    {ScreenShot::TIME_STAMP::MMDDHHMMSS, "MMDDHHMMSS"}, {ScreenShot::TIME_STAMP::YYYYMMDDHHMMSS, "YYYYMMDDHHMMSS"}};
constexpr std::span<const Platform::EnumEntry<ScreenShot::TIME_STAMP>> EnumMembers(ScreenShot::TIME_STAMP) {
  return kTimeStampMembers;
}

}  // namespace Brennik::Scripts::Tools
