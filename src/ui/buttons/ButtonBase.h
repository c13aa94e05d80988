#pragma once
#include <span>

#include "platform/core/Enum.h"
#include "platform/data/Codec.h"

namespace Brennik::Scripts::UI::Buttons {

enum class ButtonDefaultAnimType { NONE = 0, PUNCH1 = 1 };
inline constexpr Platform::EnumEntry<ButtonDefaultAnimType> kButtonDefaultAnimTypeMembers[] = {
    {ButtonDefaultAnimType::NONE, "NONE"}, {ButtonDefaultAnimType::PUNCH1, "PUNCH1"}};
constexpr std::span<const Platform::EnumEntry<ButtonDefaultAnimType>> EnumMembers(ButtonDefaultAnimType) {
  return kButtonDefaultAnimTypeMembers;
}

// The base of every button: on a tap it plays its click sound and, with PUNCH1, punches its scale
// while holding its lock ID in the input gate. A subclass adds its action as a second click
// listener: override OnButtonClick, or override Start, call ButtonBase::Start() first and add
// your own listener after it. Either way the sound and the punch come first.
class ButtonBase : public Platform::Component {
 public:
  Platform::AudioClip targetClip;
  ButtonDefaultAnimType _defaultAnimType = ButtonDefaultAnimType::NONE;

  // A template, so that subclasses can declare their fields after these: ButtonBase::Fields(f).
  template <class C>
  static void Fields(Platform::FieldList<C>& f) {
    f.Add("targetClip", &ButtonBase::targetClip).Add("_defaultAnimType", &ButtonBase::_defaultAnimType);
  }

  void Start() override;
  void OnDestroy() override;

 protected:
  // The subclass's action, run by the second click listener.
  virtual void OnButtonClick() {}
  // The lock ID: the instance ID of this object (the one its DOTweenSetting uses too).
  int LockID() const;

 private:
  void OnTap();
  void PunchAnim1();
  void RegisterLockID();
  void RemoveLockID();
};

}  // namespace Brennik::Scripts::UI::Buttons
