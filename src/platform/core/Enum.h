#pragma once
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Brennik::Platform {

// An enumeration names its members once, with their fixed numbers, through an overload of
// EnumMembers(E) found by argument-dependent lookup:
//   inline constexpr EnumEntry<Color> kColorMembers[] = {{Color::Red, "Red"}, ...};
//   constexpr std::span<const EnumEntry<Color>> EnumMembers(Color) { return kColorMembers; }
template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumMembers(e); };

// Raised for a value outside an enumeration's members; the message names the argument.
class ArgumentOutOfRange : public std::out_of_range {
 public:
  ArgumentOutOfRange(std::string_view argument, long long value)
      : std::out_of_range("argument out of range: " + std::string(argument) + " = " + std::to_string(value)),
        argument_(argument) {}
  const std::string& argument() const { return argument_; }

 private:
  std::string argument_;
};

template <NamedEnum E>
constexpr std::span<const EnumEntry<E>> Members() {
  return EnumMembers(E{});
}

template <NamedEnum E>
const EnumEntry<E>* FindMember(E value) {
  for (const auto& m : Members<E>())
    if (m.value == value) return &m;
  return nullptr;
}

template <NamedEnum E>
bool IsDefined(E value) {
  return FindMember(value) != nullptr;
}

// The member's name; a value outside the members raises ArgumentOutOfRange naming `argument`.
template <NamedEnum E>
std::string_view EnumName(E value, std::string_view argument = "value") {
  if (const auto* m = FindMember(value)) return m->name;
  throw ArgumentOutOfRange(argument, static_cast<long long>(value));
}

template <NamedEnum E>
const EnumEntry<E>* FindMemberByName(std::string_view name) {
  for (const auto& m : Members<E>())
    if (m.name == name) return &m;
  return nullptr;
}

// Position of a member in declaration order (used where members index a list).
template <NamedEnum E>
int EnumIndex(E value, std::string_view argument = "value") {
  int i = 0;
  for (const auto& m : Members<E>()) {
    if (m.value == value) return i;
    ++i;
  }
  throw ArgumentOutOfRange(argument, static_cast<long long>(value));
}

}  // namespace Brennik::Platform
