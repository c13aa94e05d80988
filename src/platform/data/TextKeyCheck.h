#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brennik::Platform {
struct DataFile;
class TextTables;

// The Text and LocalizedSprite components of parsed scenes and templates against the text tables:
// a key missing in any language, a table entry that no file uses, a picture of a LocalizedSprite
// that `assetExists` does not find, and a Text that carries its own text instead of a key. Each
// error names the file (and the object and key); they are appended to `errors`. Unused entries are
// not reported while a file (null in `files`) could not be read.
void CheckTextKeys(const TextTables& tables, const std::vector<std::shared_ptr<const DataFile>>& files,
                   const std::function<bool(const std::string&)>& assetExists, std::vector<std::string>& errors);

}  // namespace Brennik::Platform
