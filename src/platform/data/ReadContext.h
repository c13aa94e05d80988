#pragma once
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/DataError.h"

namespace Brennik::Platform {

class Assets;
class GameObject;
class Component;
using Json = nlohmann::ordered_json;

// What a field reader needs besides the value: assets, reference lookup, and where it is (for
// messages). In checking mode references are only checked; in building mode they resolve.
class ReadContext {
 public:
  enum class Mode { Check, Build };

  // Resolves "@id" to an object; `wantComponent` is the type a component field needs, or null for an
  // object field. Check mode returns null after checking, Build mode the object (or throws).
  using Resolver = std::function<GameObject*(const std::string& id, const std::type_info* wantComponent,
                                             const std::function<bool(const Component&)>& isWanted)>;

  ReadContext(Mode mode, Assets& assets, Resolver resolver)
      : mode_(mode), assets_(assets), resolver_(std::move(resolver)) {}

  Mode mode() const { return mode_; }
  Assets& assets() const { return assets_; }
  GameObject* Resolve(const std::string& id, const std::type_info* want,
                      const std::function<bool(const Component&)>& isWanted) const {
    return resolver_(id, want, isWanted);
  }

  // Nested place inside the field ("[2]", ".stateName"), for messages.
  void Push(std::string piece) { path_.push_back(std::move(piece)); }
  // "[i]", built by appending: GCC 12 warns falsely (-Wrestrict) on "[" + to_string(i) + "]".
  void PushIndex(std::size_t i) {
    std::string piece(1, '[');
    piece += std::to_string(i);
    piece += ']';
    path_.push_back(std::move(piece));
  }
  void Pop() { path_.pop_back(); }
  std::string Where() const {
    std::string s;
    for (auto& p : path_) s += p;
    return s;
  }
  [[noreturn]] void Fail(const std::string& message) const {
    const std::string where = Where();
    throw DataError(where.empty() ? message : where + ": " + message);
  }

 private:
  Mode mode_;
  Assets& assets_;
  Resolver resolver_;
  std::vector<std::string> path_;
};

std::string KindOf(const Json& j);

}  // namespace Brennik::Platform
