#include "rooms/SmartphoneAnim.h"

#include "audio/AudioManager.h"
#include "items/Require.h"
#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/data/Instantiate.h"
#include "platform/rx/Scheduler.h"
#include "rooms/BlackCanvas.h"
#include "state/InputManager.h"

namespace Brennik::Scripts::Room {

void SmartphoneAnim::Awake() {
  for (auto& chara : _charaObjList) chara->SetActive(false);
}

void SmartphoneAnim::Start() {
  ObjectBase::Start();
  auto& world = GetWorld();
  toolPanelObj = world.FindWithTag("ToolPanel");
  itemPanelObj = world.FindWithTag("ItemPanel");
  movePanelObj = world.FindWithTag("MovePanel");
}

void SmartphoneAnim::OnPushed() {
  if (!IsValidTouch()) {
    Platform::Debug::Log("Invalid");
    return;
  }
  StartAnim();
}

void SmartphoneAnim::SetPanelsActive(bool value) {
  toolPanelObj->SetActive(value);
  itemPanelObj->SetActive(value);
  movePanelObj->SetActive(value);
}

void SmartphoneAnim::StartAnim() {
  // Checked before the gate closes: a sequence that cannot run must not lock input for good.
  if (!_blackCanvasPrefab || !toolPanelObj || !itemPanelObj || !movePanelObj || !_playIconObj) {
    Platform::Debug::LogError("SmartphoneAnim on \"" + gameObject()->Path() +
                              "\": needs _blackCanvasPrefab, _playIconObj and active objects tagged ToolPanel, "
                              "ItemPanel and MovePanel");
    return;
  }
  Item::Require(State::InputManager::Instance()).SetIsAnimating(true);
  SetPanelsActive(false);
  _playIconObj->SetActive(false);
  double t = 1.0;
  for (auto& chara : _charaObjList) {
    Platform::Rx::StartTimer(*this, t, [this, chara] {
      chara->SetActive(true);
      Item::Require(Audio::AudioManager::Instance()).SEPlayOneShot(_dispCharaClip);
    });
    t += 1.0;
  }
  Platform::Rx::StartTimer(*this, t, [this] {
    blackCanvas = Platform::Instantiate(GetWorld(), _blackCanvasPrefab, nullptr);
    ShowBlackCanvas(blackCanvas, [this] { ResetAnim(); });
  });
}

void SmartphoneAnim::ResetAnim() {
  SetPanelsActive(true);
  for (auto& chara : _charaObjList) chara->SetActive(false);
  _playIconObj->SetActive(true);
  HideBlackCanvas(blackCanvas);
}

}  // namespace Brennik::Scripts::Room
