/*
 * Ties the type names used in data to the component classes, with one Add for each.
 */
#include "platform/app/PlatformComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/EventSystem.h"
#include "platform/input/EventTrigger.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/LocalizedSprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"

namespace Brennik::Platform {

// RegisterAll calls this before the game's own registration. The strings are what data refers to,
// so a renamed class should keep its string, and a new built-in type needs a line here.
void RegisterPlatformComponents(ComponentRegistry& r) {
  r.Add<SpriteRenderer>("SpriteRenderer");
  r.Add<BoxCollider2D>("BoxCollider2D");
  r.Add<Camera>("Camera");
  r.Add<Canvas>("Canvas");
  r.Add<CanvasScaler>("CanvasScaler");
  r.Add<CanvasGroup>("CanvasGroup");
  r.Add<Image>("Image");
  r.Add<Text>("Text");
  r.Add<LocalizedSprite>("LocalizedSprite");
  r.Add<AudioSource>("AudioSource");
  r.Add<EventSystem>("EventSystem");
  r.Add<EventTrigger>("EventTrigger");
}

}  // namespace Brennik::Platform
