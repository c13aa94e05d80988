#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/data/Codec.h"

namespace Brennik::Platform {

// A picture with words in it, one per language: `key` names an entry of the text tables whose
// value is the picture's asset path ("sprites/rooms/Counter/menu_label_en.svg"). The
// SpriteRenderer or Image on the same object shows the current language's picture, switched in
// the frame the language changes.
class LocalizedSprite : public Component {
 public:
  std::string key;
  static void Fields(FieldList<LocalizedSprite>& f) {
    f.Add("key", &LocalizedSprite::key).Rule<LocalizedSprite>([](const LocalizedSprite& c, FieldRules& r) {
      if (c.key.empty()) r.Fail("key", "is needed: the text tables' entry that names the picture");
    });
  }

  void Awake() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};

}  // namespace Brennik::Platform
