/*
 * Turns pointer events on a room object into writes to the shared state dictionary, and redraws
 * the object as states change. Start runs Init, which repairs a dial, picks the sprite and
 * registers state callbacks, and then, for a touchable object, sets the collider and adds the
 * pointer listeners. A click goes through OnPushed: check the touch, write states, let the puzzle
 * judge, mark consumed items, move room. An IsChangeInTouch object takes a separate path, with one
 * write on press and another on release. Objects never call each other here; they meet in
 * StateManager's allStates.
 */
#include "rooms/ObjectBase.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "items/ItemPanelManager.h"
#include "items/Require.h"
#include "platform/core/Debug.h"
#include "platform/core/Needs.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "rooms/MoveHandler.h"
#include "state/EventTriggerExtension.h"
#include "state/StateManager.h"

namespace Brennik::Scripts::Room {
using Platform::Debug;
using State::StateName;

namespace {
State::NotifyDictionary<StateName, int>& States() { return Item::Require(State::StateManager::Instance()).allStates; }
}  // namespace

void ObjectBase::Start() {
  Init();
  // An untouchable object still follows its states through the callbacks Init registered; it just
  // gets no listeners.
  if (!canTouch) return;
  JudgeValidCollider();
  // Held weakly: the listeners live on the object's trigger.
  Platform::Ref<ObjectBase> self(this);
  auto& object = *gameObject();
  // The path is chosen by changeStateType alone, without isChangeStates. Consuming items and
  // moving room belong to OnPushed, so they happen on the click path and not on press or release.
  if (changeStateType == ChangeStateType::IsChangeInTouch) {
    State::EventTriggerExtension::AddEventListener(object, Platform::EventTriggerType::PointerDown, [self] {
      if (self) self->OnPointerDown();
    });
    State::EventTriggerExtension::AddEventListener(object, Platform::EventTriggerType::PointerUp, [self] {
      if (self) self->OnPointerUp();
    });
  } else {
    State::EventTriggerExtension::AddEventListener(object, Platform::EventTriggerType::PointerClick, [self] {
      if (self) self->OnPushed();
    });
  }
}

void ObjectBase::OnDestroy() {
  // The callbacks capture a bare this, so they must be gone before the object is: a later state
  // write would otherwise call into a destroyed object.
  for (auto& handle : observingActions) handle.Dispose();
}

void ObjectBase::Init() {
  // Comes first so that the sprite is chosen from the repaired value, and so that the repair's own
  // write finds none of this object's callbacks registered yet.
  RepairDialValue();
  LoadSprite();
  auto& states = States();
  for (StateName state : observableStates)
    observingActions.push_back(states.RegistCallback(state, [this](int) { LoadSprite(); }));
  for (StateName state : rejudgeValidColliderStates)
    observingActions.push_back(states.RegistCallback(state, [this](int) { JudgeValidCollider(); }));
}

bool ObjectBase::IsDial() const { return isChangeStates && changeStateType == ChangeStateType::IsInt; }

// Only a dial knows the range of its input: a saved value outside it is damaged progress, and the
// input starts again at 0 (saved with the next save).
void ObjectBase::RepairDialValue() {
  if (!IsDial()) return;
  auto& states = States();
  const int v = states.Get(ownState);
  // Both ends count as valid: with maxStates 3 the values 0, 1, 2 and 3 are kept, while -1 and 4
  // are reset.
  if (v >= 0 && v <= maxStates) return;
  Debug::Log("データの破損を確認しました。再作成します。");
  Debug::LogWarning(Platform::NeedsMessage(*this, "saved " + std::string(Platform::EnumName(ownState, "ownState")) +
                                                      " = " + std::to_string(v) + " is outside 0.." +
                                                      std::to_string(maxStates) + "; it starts again at 0"));
  states[ownState] = 0;
}

// The first entry whose states hold wins, so the order of setSpriteInfo matters. When none holds,
// the present sprite stays. The renderer is asked for only after a match, so an object without
// sprite entries needs none.
void ObjectBase::LoadSprite() {
  for (const auto& def : setSpriteInfo) {
    if (!HoldsAll(def.stateSets)) continue;
    auto* renderer = GetComponent<Platform::SpriteRenderer>();
    if (!renderer) Platform::ThrowNeeds(*this, "setSpriteInfo needs a SpriteRenderer on the object");
    renderer->sprite = def.setSprite;
    return;
  }
}

void ObjectBase::JudgeValidCollider() {
  auto* collider = GetComponent<Platform::BoxCollider2D>();
  if (!collider) {
    // A bare "1" is the line the trace has here; logs are compared against it, so keep it.
    Debug::Log("1");
    return;
  }
  // The collider is switched off in this one case and on in every other, so a state that changes
  // back also gives the touch area back.
  if (isInvalidCollider && HoldsAny(invalidColliderStateSetList)) {
    collider->SetEnabled(false);
    return;
  }
  collider->SetEnabled(true);
}

// Each condition counts only when its flag is set, and the first failure ends the check. An object
// with all three flags off accepts every touch.
bool ObjectBase::IsValidTouch() {
  if (needItem && !CheckItem()) {
    Debug::Log("アイテムが足りません");
    return false;
  }
  if (needStateForTouch && !CheckState()) {
    Debug::Log("ステートの条件を満たしていません");
    return false;
  }
  if (isRelateMystery && IsClearMystery()) return false;
  return true;
}

// One match is enough: the selected item has to be somewhere in the list. With nothing selected,
// or with an empty list, the touch is refused.
bool ObjectBase::CheckItem() {
  const auto& selected = Item::Require(Item::ItemPanelManager::Instance()).selectedItemName;
  if (!selected) return false;
  return std::find(checkSelectedItemNames.begin(), checkSelectedItemNames.end(), *selected) !=
         checkSelectedItemNames.end();
}

bool ObjectBase::CheckState() { return HoldsAny(checkStateSetListForTouch); }

// Exactly 1 means solved; any other value leaves the object open to touches.
bool ObjectBase::IsClearMystery() { return States().Get(myteryName) == 1; }

// Looked up on each call. An unset holder and a holder without the component end in the same
// error, raised at the touch and not at start-up.
IMysteryBase& ObjectBase::Mystery() const {
  Platform::GameObject* holder = mysteryManageObject.Get();
  IMysteryBase* mystery = holder ? holder->GetComponent<IMysteryBase>() : nullptr;
  if (!mystery) Platform::ThrowNeeds(*this, "mysteryManageObject carries no puzzle component");
  return *mystery;
}

void ObjectBase::OnPushed() {
  const std::string& name = gameObject()->name();
  Debug::Log(name + ": ObjectBase OnPushed");
  if (!IsValidTouch()) {
    RefuseTouch();
    return;
  }
  if (needTouchSound) {
    Debug::Log(name);
    Item::Require(Audio::AudioManager::Instance()).SEPlayOneShot(touchSound);
  }
  if (isChangeStates) ChangeState(true);
  // The state written above is what the puzzle judges.
  if (isRelateMystery) Mystery().TryClearMystery(ownState);
  // Consuming an item means writing 1 to its state; the selection in the item panel is not changed
  // here.
  if (isConsumeItem) {
    auto& states = States();
    for (StateName state : consumeItems) {
      Debug::Log("consumeItem :" + std::string(Platform::EnumName(state, "consumeItems")));
      states[state] = 1;
    }
  }
  // The move comes last, so whatever the next room reads from the states already includes this
  // touch.
  if (isMoveRoom) {
    Debug::Log(name + "部屋移動処理を呼び出す");
    auto* handler = GetComponent<MoveHandler>();
    if (!handler) Platform::ThrowNeeds(*this, "isMoveRoom needs a MoveHandler on the object");
    handler->MoveRoom();
  }
}

void ObjectBase::RefuseTouch() {
  Debug::Log("Invalid");
  refuseTouchSubject_.OnNext();
}

void ObjectBase::OnPointerDown() {
  if (!IsValidTouch()) {
    // Signals directly instead of through RefuseTouch, so a refused press does not log "Invalid".
    refuseTouchSubject_.OnNext();
    return;
  }
  if (needTouchSound) Item::Require(Audio::AudioManager::Instance()).SEPlayOneShot(touchSound);
  ChangeState(true);
}

void ObjectBase::OnPointerUp() {
  // Quiet on refusal, because OnPointerDown has already signalled for the same press; signalling
  // here too would answer one tap twice.
  if (!IsValidTouch()) return;
  ChangeState(false);
  // The puzzle is asked on release, when ownState has already been set back to 0.
  if (isRelateMystery) Mystery().TryClearMystery(ownState);
}

// isDown matters to IsChangeInTouch alone; the other types write the same value whichever is
// passed, and OnPushed passes true.
void ObjectBase::ChangeState(bool isDown) {
  auto& states = States();
  switch (changeStateType) {
    case ChangeStateType::IsChangeInTouch:
      states[ownState] = isDown ? 1 : 0;
      Debug::Log("ownState:" + std::string(Platform::EnumName(ownState, "ownState")));
      Debug::Log("StateManager.Instance.allStates[ownState]:" + std::to_string(states.Get(ownState)));
      break;
    case ChangeStateType::IsInt: {
      // A dial steps up by one and returns to 0 after maxStates: with maxStates 3 it runs 0, 1, 2,
      // 3, 0, which makes four positions.
      const int v = states.Get(ownState);
      // Outside the range (written by other means) wraps as well: v + 1 must never overflow.
      states[ownState] = v < 0 || v >= maxStates ? 0 : v + 1;
      break;
    }
    case ChangeStateType::IsBool:
      states[ownState] = afterState;
      break;
    default:
      throw Platform::ArgumentOutOfRange("changeStateType", static_cast<long long>(changeStateType));
  }
  // Runs for every type and on both edges of a press, so an IsChangeInTouch object writes the same
  // extra values on press and again on release.
  if (isChangeExtraStates)
    for (const auto& [state, value] : extraChangeStateSets) states[state] = value;
}

}  // namespace Brennik::Scripts::Room
