#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Brennik::Platform {

// What a component's rules between its fields report, once every field has been read: the field
// at fault and why. `moocafe --check` runs them and names file, object, component and field.
//   f.Rule([](const RoomBase& c, FieldRules& r) {
//     if (c.moveMode == MoveMode::Back && !c.backRoomPrefab) r.Fail("backRoomPrefab", "is needed when moveMode is Back");
//   });
class FieldRules {
 public:
  void Fail(std::string field, std::string why) { failures_.emplace_back(std::move(field), std::move(why)); }
  const std::vector<std::pair<std::string, std::string>>& failures() const { return failures_; }

 private:
  std::vector<std::pair<std::string, std::string>> failures_;
};

}  // namespace Brennik::Platform
