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
  void ParseObject(const Json& j, ObjectDesc& out, const std::string& objPath, DataFile& file);
  void IndexIds(ObjectDesc& desc, DataFile& file);
  void CheckFields(const ObjectDesc& desc, const std::string& objPath, DataFile& file);
  void Report(const std::string& message);

  Assets& assets_;
  std::vector<std::string>* errors_;
  std::string file_;
  std::size_t errorCount_ = 0;
};

// The object a description stands for once built: a placement's template root.
const ObjectDesc& Effective(const ObjectDesc& desc);

}  // namespace Brennik::Platform
