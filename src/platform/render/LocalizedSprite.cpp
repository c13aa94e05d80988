/*
 * Looks up key for the current language and puts that picture on the object's SpriteRenderer or,
 * failing that, its Image, from Awake and again on each Update.
 */
#include "platform/render/LocalizedSprite.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/data/DataError.h"
#include "platform/data/TextTables.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"

namespace Brennik::Platform {

void LocalizedSprite::Apply() {
  const auto* tables = GetWorld().FindService<TextTables>();
  if (!tables || key.empty()) return;
  const std::string* path = tables->Find(tables->language(), key);
  if (!path) return;
  Sprite* target = nullptr;
  if (auto* sr = GetComponent<SpriteRenderer>())
    target = &sr->sprite;
  else if (auto* image = GetComponent<Image>())
    target = &image->sprite;
  else
    throw DataError("LocalizedSprite on \"" + gameObject()->Path() + "\" needs a SpriteRenderer or an Image");
  // Apply runs each frame, so an unchanged path must return before LoadSprite; a target with no
  // sprite yet goes on to load.
  if (*target && (*target)->path == *path) return;
  *target = GetWorld().Service<Assets>().LoadSprite(*path);
}

}  // namespace Brennik::Platform
