#pragma once
#include <span>

#include "ads/AdTypes.h"
#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::Hint {

// A button of the hint menu: opens the current topic's hint or answer, after a rewarded video
// the first time.
class OpenHintButton : public UI::Buttons::ButtonBase {
 public:
  enum class HintButtonType { Hint = 0, Answer = 1 };

  Platform::Ref<Platform::GameObject> adImageObj;
  HintButtonType hintButtonType = HintButtonType::Hint;

  static void Fields(Platform::FieldList<OpenHintButton>& f) {
    ButtonBase::Fields(f);
    f.Add("adImageObj", &OpenHintButton::adImageObj).Add("hintButtonType", &OpenHintButton::hintButtonType);
  }

  void Start() override;

 protected:
  void OnButtonClick() override { ViewHint(); }

 private:
  void ViewHint();
  void PlayVideoAd();
  void OnCompWatchAd(Ads::RewardTargetType rewardTargetType);
  void OpenHintPanel();
  void ChangeAdImage();
  // The release flag of the current topic for this button's kind.
  int CurrentFlag() const;
};

inline constexpr Platform::EnumEntry<OpenHintButton::HintButtonType> kHintButtonTypeMembers[] = {
    {OpenHintButton::HintButtonType::Hint, "Hint"}, {OpenHintButton::HintButtonType::Answer, "Answer"}};
constexpr std::span<const Platform::EnumEntry<OpenHintButton::HintButtonType>> EnumMembers(
    OpenHintButton::HintButtonType) {
  return kHintButtonTypeMembers;
}

}  // namespace Brennik::Scripts::Hint
