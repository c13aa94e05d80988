/*
 * Plays a timed clip when the object is clicked: panels and play icon go away, the characters
 * appear one after another, then a black canvas comes up and ResetAnim puts the room back.
 * StartAnim checks its references, raises the animating flag and queues all the timers at once.
 * Each timed step runs inside Guarded, which ends the clip and restores the room and the input if
 * the step throws.
 */
#include "rooms/SmartphoneAnim.h"

#include "audio/AudioManager.h"
#include "items/Require.h"
#include "platform/core/Debug.h"
#include "platform/core/Needs.h"
#include "platform/core/World.h"
#include "platform/data/Instantiate.h"
#include "platform/rx/Scheduler.h"
#include "rooms/BlackCanvas.h"
#include "state/InputManager.h"

namespace Brennik::Scripts::Room {

void SmartphoneAnim::Awake() {
  // A missing entry is reported when the clip is asked for.
  for (auto& chara : _charaObjList)
    if (chara) chara->SetActive(false);
}

void SmartphoneAnim::Start() {
  ObjectBase::Start();
  auto& world = GetWorld();
  // Found once while the panels are active and then kept, because the clip hides them and needs
  // the same objects again to show them.
  toolPanelObj = world.FindWithTag("ToolPanel");
  itemPanelObj = world.FindWithTag("ItemPanel");
  movePanelObj = world.FindWithTag("MovePanel");
}

// Replaces the base click handling: of its steps only the touch check and the refusal remain, so a
// click here writes no state and moves no room.
void SmartphoneAnim::OnPushed() {
  if (!IsValidTouch()) {
    RefuseTouch();
    return;
  }
  StartAnim();
}

// Uses the three panels without a null check, so StartAnim must have checked them first.
void SmartphoneAnim::SetPanelsActive(bool value) {
  toolPanelObj->SetActive(value);
  itemPanelObj->SetActive(value);
  movePanelObj->SetActive(value);
}

Platform::GameObject& SmartphoneAnim::Chara(std::size_t i) const {
  Platform::GameObject* chara = _charaObjList[i].Get();
  // Checked again although StartAnim has checked every entry, since this runs later, from a timer
  // or from ResetAnim.
  if (!chara) Platform::ThrowNeeds(*this, "_charaObjList[" + std::to_string(i) + "] is not set");
  return *chara;
}

void SmartphoneAnim::StartAnim() {
  // Checked before the gate closes: a sequence that cannot run must not lock input for good.
  if (!_blackCanvasPrefab || !toolPanelObj || !itemPanelObj || !movePanelObj || !_playIconObj) {
    Platform::Debug::LogError(
        Platform::NeedsMessage(*this,
                               "needs _blackCanvasPrefab, _playIconObj and active objects tagged ToolPanel, "
                               "ItemPanel and MovePanel"));
    return;
  }
  for (std::size_t i = 0; i < _charaObjList.size(); ++i)
    if (!_charaObjList[i]) {
      Platform::Debug::LogError(Platform::NeedsMessage(*this, "_charaObjList[" + std::to_string(i) + "] is not set"));
      return;
    }
  Item::Require(State::InputManager::Instance()).SetIsAnimating(true);
  SetPanelsActive(false);
  _playIconObj->SetActive(false);
  // With three characters the timers are set for 1, 2 and 3 and the canvas for 4; with an empty
  // list the canvas comes at 1.
  double t = 1.0;
  for (std::size_t i = 0; i < _charaObjList.size(); ++i) {
    Platform::KeepHandle(clipTimers, Platform::Rx::StartTimer(*this, t, [this, i] {
                           Guarded([&] {
                             Chara(i).SetActive(true);
                             Item::Require(Audio::AudioManager::Instance()).SEPlayOneShot(_dispCharaClip);
                           });
                         }));
    t += 1.0;
  }
  Platform::KeepHandle(clipTimers, Platform::Rx::StartTimer(*this, t, [this] {
                         Guarded([&] {
                           blackCanvas = Platform::Instantiate(GetWorld(), _blackCanvasPrefab, nullptr);
                           // The callback has its own Guarded, because the outer one no longer
                           // covers it if it runs after this step has returned.
                           ShowBlackCanvas(blackCanvas, [this] { Guarded([&] { ResetAnim(); }); });
                         });
                       }));
}

void SmartphoneAnim::ResetAnim() {
  // The room is restored before the canvas is told to hide, so the canvas can cover the change.
  SetPanelsActive(true);
  for (std::size_t i = 0; i < _charaObjList.size(); ++i) Chara(i).SetActive(false);
  _playIconObj->SetActive(true);
  HideBlackCanvas(blackCanvas);
}

void SmartphoneAnim::Guarded(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    // Whatever failed, the player gets the room and the input back.
    Platform::Debug::LogError(std::string(e.what()) + "; the clip ends here");
    // Pending timers go first; otherwise a later character would still appear in the restored
    // room.
    Platform::DisposeHandles(clipTimers);
    // Tests each reference instead of calling SetPanelsActive, since a lost object may be the very
    // thing that failed.
    for (auto* panel : {&toolPanelObj, &itemPanelObj, &movePanelObj})
      if (*panel) (*panel)->SetActive(true);
    for (auto& chara : _charaObjList)
      if (chara) chara->SetActive(false);
    if (_playIconObj) _playIconObj->SetActive(true);
    // The canvas exists only if the clip got as far as its last timer.
    if (blackCanvas) GetWorld().Destroy(blackCanvas.Get());
    if (auto* gate = State::InputManager::Instance()) gate->SetIsAnimating(false);
  }
}

}  // namespace Brennik::Scripts::Room
