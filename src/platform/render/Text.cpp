/*
 * Chooses the string to draw: `text` when there is no key, otherwise the table's entry, or the key
 * itself in a world without TextTables.
 */
#include "platform/render/Text.h"

#include "platform/core/World.h"
#include "platform/data/TextTables.h"

namespace Brennik::Platform {

std::string Text::Shown() const {
  if (key.empty()) return text;
  if (const auto* tables = GetWorld().FindService<TextTables>()) return tables->Lookup(key);
  return key;
}

}  // namespace Brennik::Platform
