#pragma once
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/data/FieldRules.h"
#include "platform/data/ReadContext.h"

namespace Brennik::Platform {

template <class T>
struct Codec;  // static void Read(const Json&, T&, ReadContext&)

// The editor fields of a component or record, declared once in declaration order:
//   static void Fields(FieldList<Cup>& f) { Base::Fields(f); f.Add("_clip", &Cup::_clip); }
// Loading, checking and error messages all come from this list.
template <class C>
class FieldList {
 public:
  struct Field {
    std::string name;
    std::function<void(C&, const Json&, ReadContext&)> read;
  };

  template <class F, class B>
    requires std::derived_from<C, B> || std::same_as<C, B>
  FieldList& Add(std::string name, F B::*member) {
    fields_.push_back(Field{std::move(name), [member](C& obj, const Json& j, ReadContext& ctx) {
                              Codec<F>::Read(j, static_cast<B&>(obj).*member, ctx);
                            }});
    return *this;
  }
  // A field read by a function, for values that need conversion.
  FieldList& AddCustom(std::string name, std::function<void(C&, const Json&, ReadContext&)> read) {
    fields_.push_back(Field{std::move(name), std::move(read)});
    return *this;
  }

  // A rule between fields, run by the content check once every field is read (see FieldRules).
  template <class B>
    requires std::derived_from<C, B> || std::same_as<C, B>
  FieldList& Rule(std::function<void(const B&, FieldRules&)> rule) {
    rules_.push_back([rule = std::move(rule)](const C& obj, FieldRules& r) { rule(static_cast<const B&>(obj), r); });
    return *this;
  }
  const std::vector<std::function<void(const C&, FieldRules&)>>& rules() const { return rules_; }

  const Field* Find(const std::string& name) const {
    for (auto& f : fields_)
      if (f.name == name) return &f;
    return nullptr;
  }
  const std::vector<Field>& fields() const { return fields_; }

 private:
  std::vector<Field> fields_;
  std::vector<std::function<void(const C&, FieldRules&)>> rules_;
};

template <class T>
concept HasFields = requires(FieldList<T>& f) { T::Fields(f); };

template <class T>
const FieldList<T>& FieldsOf() {
  static const FieldList<T> list = [] {
    FieldList<T> f;
    T::Fields(f);
    return f;
  }();
  return list;
}

// Reads a JSON object into an object with a field list: unknown keys are errors, absent keys keep
// their defaults.
template <HasFields T>
void ReadFields(const Json& j, T& out, ReadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected an object, got " + KindOf(j));
  const auto& list = FieldsOf<T>();
  for (auto it = j.begin(); it != j.end(); ++it) {
    const auto* field = list.Find(it.key());
    ctx.Push("." + it.key());
    if (!field) ctx.Fail("unknown field");
    field->read(out, it.value(), ctx);
    ctx.Pop();
  }
}

}  // namespace Brennik::Platform
