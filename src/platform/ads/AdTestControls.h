#pragma once

namespace Brennik::Platform::Ads {

// What a play script or a test may do to the ad network besides what the game asks of the SDK:
// make loads fill or fail, and end the full-screen advert on screen as a person would.
class AdTestControls {
 public:
  virtual ~AdTestControls() = default;
  // Whether loads succeed from now on.
  virtual void SetFill(bool fill) = 0;
  // The shown advert is watched to the end (reward, then closed); false when none is shown.
  virtual bool Watch() = 0;
  // The shown advert is closed early; false when none is shown.
  virtual bool CloseShown() = 0;
  virtual bool IsShowing() const = 0;
};

}  // namespace Brennik::Platform::Ads
