#pragma once
#include <span>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/OrderedDict.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "platform/rx/Subject.h"
#include "rooms/IMysteryBase.h"
#include "rooms/StateSet.h"
#include "state/ItemName.h"
#include "state/NotifyDictionary.h"
#include "state/Singleton.h"
#include "state/StateName.h"

namespace Brennik::Scripts::Room {

// Anything the player can touch in a room. Its editor data says when a touch counts, which state
// it changes and how, which puzzle it feeds, which items it consumes, whether it moves to another
// room, which sprite it shows for which states and when its touch area is off.
class ObjectBase : public State::SerializedComponent {
 public:
  using StateSet = Room::StateSet;
  using NotifyDisposer = State::NotifyDictionary<State::StateName, int>::NotifyDisposer;

  struct SpriteDef {
    std::vector<StateSet> stateSets;
    Platform::Sprite setSprite;
    static void Fields(Platform::FieldList<SpriteDef>& f) {
      f.Add("stateSets", &SpriteDef::stateSets).Add("setSprite", &SpriteDef::setSprite);
    }
  };

  enum class ChangeStateType { IsBool = 0, IsInt = 1, IsChangeInTouch = 2 };

  bool isRelateMystery = false;
  bool isChangeSprite = false;  // goes with setSpriteInfo in the editor; not read
  State::StateName ownState = State::StateName::NoSet;
  Platform::Ref<Platform::GameObject> mysteryManageObject;
  // Spelt as the editor data spells the field ("myteryName"); renaming it breaks every room file.
  State::StateName myteryName = State::StateName::NoSet;
  std::vector<SpriteDef> setSpriteInfo;
  std::vector<State::StateName> observableStates;
  std::vector<NotifyDisposer> observingActions;
  bool canTouch = true;
  bool isInvalidCollider = false;
  std::vector<std::vector<StateSet>> invalidColliderStateSetList;
  bool isRejudgeValidCollider = false;  // goes with rejudgeValidColliderStates; not read
  std::vector<State::StateName> rejudgeValidColliderStates;
  bool needItem = false;
  std::vector<State::ItemName> checkSelectedItemNames;
  bool needStateForTouch = false;
  std::vector<std::vector<StateSet>> checkStateSetListForTouch;
  bool isChangeStates = false;
  ChangeStateType changeStateType = ChangeStateType::IsBool;
  int afterState = 0;
  int maxStates = 0;
  bool isChangeExtraStates = false;
  Platform::OrderedDict<State::StateName, int> extraChangeStateSets;
  bool isConsumeItem = false;
  std::vector<State::StateName> consumeItems;
  bool needTouchSound = false;
  Platform::AudioClip touchSound;
  bool isMoveRoom = false;

  template <class C>
  static void Fields(Platform::FieldList<C>& f) {
    f.Add("isRelateMystery", &ObjectBase::isRelateMystery)
        .Add("isChangeSprite", &ObjectBase::isChangeSprite)
        .Add("ownState", &ObjectBase::ownState)
        .Add("mysteryManageObject", &ObjectBase::mysteryManageObject)
        .Add("myteryName", &ObjectBase::myteryName)
        .Add("setSpriteInfo", &ObjectBase::setSpriteInfo)
        .Add("observableStates", &ObjectBase::observableStates)
        .Add("canTouch", &ObjectBase::canTouch)
        .Add("isInvalidCollider", &ObjectBase::isInvalidCollider)
        .Add("invalidColliderStateSetList", &ObjectBase::invalidColliderStateSetList)
        .Add("isRejudgeValidCollider", &ObjectBase::isRejudgeValidCollider)
        .Add("rejudgeValidColliderStates", &ObjectBase::rejudgeValidColliderStates)
        .Add("needItem", &ObjectBase::needItem)
        .Add("checkSelectedItemNames", &ObjectBase::checkSelectedItemNames)
        .Add("needStateForTouch", &ObjectBase::needStateForTouch)
        .Add("checkStateSetListForTouch", &ObjectBase::checkStateSetListForTouch)
        .Add("isChangeStates", &ObjectBase::isChangeStates)
        .Add("changeStateType", &ObjectBase::changeStateType)
        .Add("afterState", &ObjectBase::afterState)
        .Add("maxStates", &ObjectBase::maxStates)
        .Add("isChangeExtraStates", &ObjectBase::isChangeExtraStates)
        .Add("extraChangeStateSets", &ObjectBase::extraChangeStateSets)
        .Add("isConsumeItem", &ObjectBase::isConsumeItem)
        .Add("consumeItems", &ObjectBase::consumeItems)
        .Add("needTouchSound", &ObjectBase::needTouchSound)
        .Add("touchSound", &ObjectBase::touchSound)
        .Add("isMoveRoom", &ObjectBase::isMoveRoom);
  }

  // The start-up step: Init, then the touch listeners.
  void Start() override;
  void OnDestroy() override;

  // A touch that did not count (the reason is logged first), so that the object can answer it.
  Platform::Rx::Signal& OnRefuseTouch() { return refuseTouchSubject_; }

 protected:
  // The handling of a click.
  virtual void OnPushed();
  // First sprite choice and the state registrations.
  void Init();
  void LoadSprite();
  bool IsValidTouch();
  void ChangeState(bool isDown);
  bool IsClearMystery();
  // Logs "Invalid" and tells OnRefuseTouch: the end of every click that did not count.
  void RefuseTouch();

 private:
  Platform::Rx::Signal refuseTouchSubject_;
  bool IsDial() const;
  void RepairDialValue();
  void OnPointerDown();
  void OnPointerUp();
  void JudgeValidCollider();
  bool CheckItem();
  bool CheckState();
  // The puzzle component on mysteryManageObject.
  IMysteryBase& Mystery() const;
};

inline constexpr Platform::EnumEntry<ObjectBase::ChangeStateType> kChangeStateTypeMembers[] = {
    {ObjectBase::ChangeStateType::IsBool, "IsBool"},
    {ObjectBase::ChangeStateType::IsInt, "IsInt"},
    {ObjectBase::ChangeStateType::IsChangeInTouch, "IsChangeInTouch"}};
constexpr std::span<const Platform::EnumEntry<ObjectBase::ChangeStateType>> EnumMembers(ObjectBase::ChangeStateType) {
  return kChangeStateTypeMembers;
}

}  // namespace Brennik::Scripts::Room
