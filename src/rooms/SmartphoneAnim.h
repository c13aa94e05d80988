#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "rooms/ObjectBase.h"

namespace Brennik::Scripts::Room {

// The smartphone clip: the panels go away, the characters appear one a second, then the screen
// goes black and everything is put back. Writes and saves nothing; it can be replayed.
class SmartphoneAnim : public ObjectBase {
 public:
  Platform::Template _blackCanvasPrefab;
  Platform::Ref<Platform::GameObject> toolPanelObj;
  Platform::Ref<Platform::GameObject> itemPanelObj;
  Platform::Ref<Platform::GameObject> movePanelObj;
  Platform::Ref<Platform::GameObject> _playIconObj;
  Platform::AudioClip _dispCharaClip;
  std::vector<Platform::Ref<Platform::GameObject>> _charaObjList;
  Platform::Ref<Platform::GameObject> blackCanvas;

  static void Fields(Platform::FieldList<SmartphoneAnim>& f) {
    ObjectBase::Fields(f);
    f.Add("_blackCanvasPrefab", &SmartphoneAnim::_blackCanvasPrefab)
        .Add("_playIconObj", &SmartphoneAnim::_playIconObj)
        .Add("_dispCharaClip", &SmartphoneAnim::_dispCharaClip)
        .Add("_charaObjList", &SmartphoneAnim::_charaObjList);
  }

  void Awake() override;
  void Start() override;

 protected:
  void OnPushed() override;

 private:
  void StartAnim();
  void ResetAnim();
  void SetPanelsActive(bool value);
};

}  // namespace Brennik::Scripts::Room
