#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Disposable.h"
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
  // The character at `i`; an entry that is not set (or gone) is an error naming the field.
  Platform::GameObject& Chara(std::size_t i) const;
  // Runs one step of the clip; if it fails, the clip ends with everything put back.
  void Guarded(const std::function<void()>& step);
  std::vector<Platform::Disposable> clipTimers;
};

}  // namespace Brennik::Scripts::Room
