#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataFile.h"

namespace Brennik::Platform {

// Parses a scene or template file into a DataFile and checks every field of every component
// against its field list (values, references, assets). Errors name file, object path, component
// and field; with `errors` given, all of them are collected, else the first is thrown.
class DataLoader {
 public:
  DataLoader(Assets& assets, std::vector<std::string>* errors) : assets_(assets), errors_(errors) {}

  std::shared_ptr<DataFile> ParseScene(const std::string& path);
  std::shared_ptr<DataFile> ParseTemplate(const std::string& path);

 private:
  std::shared_ptr<DataFile> Parse(const std::string& path, bool scene);
  // One object and its children; `parentPath` is the object path above it in `file`.
  void ParseObject(const Json& j, ObjectDesc& out, const std::string& parentPath, const DataFile& file);
  // The object's own keys (name, tag, id, active, transform or rect, template); throws for one.
  void ReadObjectKey(const std::string& key, const Json& value, ObjectDesc& out);
  void ReadComponents(const Json& list, ObjectDesc& out, const std::string& where);
  void IndexIds(ObjectDesc& desc, DataFile& file);
  void CheckFields(const ObjectDesc& desc, const std::string& parentPath, const DataFile& file);
  // An error of this file; `origin` is set when the mistake is in another file (NestedDataError).
  void Report(const std::string& message, const std::string& origin = "");
  void Report(const std::string& where, const DataError& error);

  Assets& assets_;
  std::vector<std::string>* errors_;
  std::size_t errorCount_ = 0;
};

// The object a description stands for once built: a placement's template root.
const ObjectDesc& Effective(const ObjectDesc& desc);

}  // namespace Brennik::Platform
