#pragma once
#include <span>

#include "platform/core/Enum.h"
#include "platform/data/Codec.h"
#include "platform/rx/Subject.h"
#include "ui/buttons/ButtonBase.h"

namespace Brennik::Scripts::Room {

// A move button (tagged "MoveButton"): after the button's own sound and punch it publishes its
// direction, when moves are allowed, to the room on screen.
class MoveButton : public UI::Buttons::ButtonBase {
 public:
  enum class ButtonType { Left = 0, Right = 1, Back = 2 };

  ButtonType buttonType = ButtonType::Left;

  static void Fields(Platform::FieldList<MoveButton>& f) {
    f.Add("targetClip", &MoveButton::targetClip)
        .Add("_defaultAnimType", &MoveButton::_defaultAnimType)
        .Add("buttonType", &MoveButton::buttonType);
  }

  Platform::Rx::Subject<ButtonType>& OnPushMoveButton() { return m_moveButtonSubject; }

 protected:
  void OnButtonClick() override { OnClick(); }

 private:
  void OnClick();
  Platform::Rx::Subject<ButtonType> m_moveButtonSubject;
};

inline constexpr Platform::EnumEntry<MoveButton::ButtonType> kButtonTypeMembers[] = {
    {MoveButton::ButtonType::Left, "Left"},
    {MoveButton::ButtonType::Right, "Right"},
    {MoveButton::ButtonType::Back, "Back"}};
constexpr std::span<const Platform::EnumEntry<MoveButton::ButtonType>> EnumMembers(MoveButton::ButtonType) {
  return kButtonTypeMembers;
}

}  // namespace Brennik::Scripts::Room
