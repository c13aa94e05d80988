#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/data/Fields.h"

namespace Brennik::Platform {

// One registered component type: how to make one and how to read its editor fields.
struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<std::string> fieldNames;
  std::function<void(Component&, const std::string& field, const Json&, ReadContext&)> readField;
  // Runs the type's rules between fields on a component whose fields have been read.
  std::function<void(const Component&, FieldRules&)> checkRules;
  // A default instance, for type tests of references (never attached to a world).
  std::shared_ptr<const Component> prototype;
};

// Component types by the name editor data uses. Each subsystem registers its types in one
// function; main.cpp and the test harness call those functions.
class ComponentRegistry {
 public:
  template <class T>
  void Add(const std::string& name) {
    ComponentType t;
    t.name = name;
    t.create = [name] {
      auto c = std::make_unique<T>();
      c->SetTypeName(name);
      return std::unique_ptr<Component>(std::move(c));
    };
    if constexpr (HasFields<T>) {
      for (auto& f : FieldsOf<T>().fields()) t.fieldNames.push_back(f.name);
      t.readField = [](Component& c, const std::string& field, const Json& j, ReadContext& ctx) {
        const auto* f = FieldsOf<T>().Find(field);
        if (!f) ctx.Fail("unknown field");
        f->read(static_cast<T&>(c), j, ctx);
      };
      t.checkRules = [](const Component& c, FieldRules& rules) {
        for (const auto& rule : FieldsOf<T>().rules()) rule(static_cast<const T&>(c), rules);
      };
    } else {
      t.readField = [](Component&, const std::string&, const Json&, ReadContext& ctx) {
        ctx.Fail("unknown field (this component has no editor fields)");
      };
      t.checkRules = [](const Component&, FieldRules&) {};
    }
    t.prototype = std::shared_ptr<const Component>(t.create());
    types_[name] = std::move(t);
  }

  const ComponentType* Find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& [n, _] : types_) out.push_back(n);
    return out;
  }

 private:
  std::map<std::string, ComponentType> types_;
};

}  // namespace Brennik::Platform
