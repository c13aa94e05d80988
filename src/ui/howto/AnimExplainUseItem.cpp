/*
 * Builds one endlessly restarting sequence that moves a tap marker between two fixed points and
 * switches pictures on and off at each tap. Start queues every step at once, and the callbacks
 * only flip the active state of the pictures.
 */
#include "ui/howto/AnimExplainUseItem.h"

#include "platform/core/Needs.h"
#include "platform/tween/Sequence.h"

namespace Brennik::Scripts::UI::MainGame::HowTo {
using namespace Platform;

namespace {
// The two tap points: the item bar below, the room above. UI elements are placed by their anchored
// position; with the marker anchored at its parent's pivot that is its local position.
constexpr Vector2 kLowerTap{14, 74};
// Both points share x = 14, so the marker travels straight up and down by 216 units.
constexpr Vector2 kUpperTap{14, 290};
constexpr float kMove = 1.0f;
constexpr float kPause = 1.0f;
constexpr float kTapShown = 0.5f;

// A null reference is skipped, so a missing picture does not stop the demonstration, while a
// missing marker makes Start throw.
void SetActive(const Ref<GameObject>& o, bool value) {
  if (auto* g = o.Get()) g->SetActive(value);
}
}  // namespace

void AnimExplainUseItem::Start() {
  if (!_tapRectTransform) Platform::ThrowNeeds(*this, "_tapRectTransform is not set");
  RectTransform& marker = *_tapRectTransform;
  // The callbacks hold a bare this; SetLink below ends the sequence together with the object, so
  // they do not outlive it.
  auto showTap = [this] { SetActive(_tapImage, true); };
  Tween::NewSequence(GetWorld())
      .AppendInterval(kPause)
      .Append(Tween::DOAnchorPos(marker, kLowerTap, kMove))
      .AppendCallback(showTap)
      .AppendInterval(kTapShown)
      .AppendCallback([this] {
        SetActive(_tapImage, false);
        SetActive(_initItemImage, false);
      })
      .AppendInterval(kPause)
      .Append(Tween::DOAnchorPos(marker, kUpperTap, kMove))
      .AppendCallback(showTap)
      .AppendInterval(kTapShown)
      .AppendCallback([this] {
        SetActive(_tapImage, false);
        SetActive(_topImage, true);
      })
      .AppendInterval(kPause)
      .Append(Tween::DOAnchorPos(marker, kLowerTap, kMove))
      .AppendCallback(showTap)
      .AppendInterval(kTapShown)
      .AppendCallback([this] {
        SetActive(_tapImage, false);
        SetActive(_itemImage, true);
      })
      .AppendInterval(kPause)
      .AppendCallback([this] {
        // Puts the pictures back for the next round, which would otherwise start with the initial
        // item still switched off.
        SetActive(_initItemImage, true);
        SetActive(_topImage, false);
        SetActive(_itemImage, false);
      })
      .SetLoops(-1, Tween::LoopType::Restart)
      .SetLink(*gameObject());
}

}  // namespace Brennik::Scripts::UI::MainGame::HowTo
