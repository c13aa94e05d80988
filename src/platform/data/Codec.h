/*
 * Defines how each field type is read from JSON, one Codec specialisation per type or family of
 * types, chosen at compile time. Container and struct codecs call the codec of their element or
 * field type, so nested data is read by recursion. The ReadContext passed along keeps the current
 * place, pushed before an element and popped after it, and resolves references and assets. A
 * mismatch goes to ctx.Fail, which must not return, since the lines after it use the value as if
 * it had passed.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/OrderedDict.h"
#include "platform/core/Ref.h"
#include "platform/data/Assets.h"
#include "platform/data/Fields.h"

namespace Brennik::Platform {

// An enumeration whose values combine as flags declares `constexpr bool EnumIsFlags(E) { return true; }`.
template <class E>
concept FlagsEnum = NamedEnum<E> && requires(E e) { EnumIsFlags(e); };

template <>
struct Codec<bool> {
  // There is no conversion: 1, 0 and "true" are refused.
  static void Read(const Json& j, bool& out, ReadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false, got " + KindOf(j));
    out = j.get<bool>();
  }
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Codec<T> {
  static void Read(const Json& j, T& out, ReadContext& ctx) {
    // A value the field's type cannot hold is an error, not a cut or an undefined cast.
    auto outOfRange = [&] {
      // The unary plus promotes small types such as std::int8_t to int, so the limits print as
      // numbers through std::to_string.
      ctx.Fail(j.dump() + " is out of range (" + std::to_string(+std::numeric_limits<T>::min()) + " to " +
               std::to_string(+std::numeric_limits<T>::max()) + ")");
    };
    // Unsigned has to be tested first, because is_number_integer is also true for unsigned values,
    // and one above the signed 64-bit maximum would be misread as std::int64_t.
    if (j.is_number_unsigned()) {
      const auto v = j.get<std::uint64_t>();
      if (!std::in_range<T>(v)) outOfRange();
      out = static_cast<T>(v);
      return;
    }
    if (j.is_number_integer()) {
      const auto v = j.get<std::int64_t>();
      if (!std::in_range<T>(v)) outOfRange();
      out = static_cast<T>(v);
      return;
    }
    if (j.is_number_float()) {
      const double d = j.get<double>();
      // Whole numbers written as floats are accepted: 3.0 reads as 3, while 2.5 falls through to
      // the error below.
      if (std::floor(d) == d) {
        // 2^digits is exact as a double where T's largest value may not be.
        const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        // For a 32-bit int, end is 2147483648: 2147483647.0 fits, 2147483648.0 does not, and
        // -2147483648.0 is still allowed because the lower bound is inclusive. Unsigned types
        // start at 0.
        if (d >= end || d < (std::is_signed_v<T> ? -end : 0.0)) outOfRange();
        out = static_cast<T>(d);
        return;
      }
    }
    ctx.Fail("expected a whole number, got " + KindOf(j));
  }
};

template <class T>
  requires std::is_floating_point_v<T>
struct Codec<T> {
  static void Read(const Json& j, T& out, ReadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number, got " + KindOf(j));
    const double d = j.get<double>();
    // Checked before the cast, since a double beyond the target's range has no defined result:
    // 1e39 is refused for a float field. For a double field the test cannot fail on a finite
    // value.
    if (std::abs(d) > double(std::numeric_limits<T>::max())) ctx.Fail(j.dump() + " is out of range for a number");
    out = static_cast<T>(d);
  }
};

template <>
struct Codec<std::string> {
  static void Read(const Json& j, std::string& out, ReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string, got " + KindOf(j));
    out = j.get<std::string>();
  }
};

void ReadFloats(const Json& j, float* out, std::size_t min, std::size_t max, ReadContext& ctx);

template <>
struct Codec<Vector2> {
  static void Read(const Json& j, Vector2& v, ReadContext& ctx) {
    float f[2] = {v.x, v.y};
    ReadFloats(j, f, 2, 2, ctx);
    v = {f[0], f[1]};
  }
};
template <>
struct Codec<Vector3> {
  static void Read(const Json& j, Vector3& v, ReadContext& ctx) {
    // Starting from the current value means a two-number list keeps the old z: reading [3, 4] into
    // (1, 2, 5) gives (3, 4, 5).
    float f[3] = {v.x, v.y, v.z};
    ReadFloats(j, f, 2, 3, ctx);  // z may be left out
    v = {f[0], f[1], f[2]};
  }
};
// Colours as [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct Codec<Color> {
  static void Read(const Json& j, Color& c, ReadContext& ctx);
};

// Enums that combine as flags are excluded here and go to the array form below.
template <NamedEnum E>
  requires(!FlagsEnum<E>)
struct Codec<E> {
  static void Read(const Json& j, E& out, ReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a member name, got " + KindOf(j));
    const auto name = j.get<std::string>();
    const auto* m = FindMemberByName<E>(name);
    if (!m) ctx.Fail("\"" + name + "\" is not a member");
    out = m->value;
  }
};

// A set of flags: an array of member names (a single name is accepted too).
template <FlagsEnum E>
struct Codec<E> {
  static void Read(const Json& j, E& out, ReadContext& ctx) {
    using U = std::underlying_type_t<E>;
    // Starts from zero, not from out, so the names listed replace the earlier flags and an empty
    // list clears them.
    U bits = 0;
    auto add = [&](const Json& item) {
      if (!item.is_string()) ctx.Fail("expected member names, got " + KindOf(item));
      const auto name = item.get<std::string>();
      const auto* m = FindMemberByName<E>(name);
      if (!m) ctx.Fail("\"" + name + "\" is not a member");
      bits |= static_cast<U>(m->value);
    };
    if (j.is_array())
      for (auto& item : j) add(item);
    else
      add(j);
    out = static_cast<E>(bits);
  }
};

template <HasFields T>
struct Codec<T> {
  // ReadFields reads the members through their own codecs, which is how structs nest inside lists,
  // dictionaries and other structs.
  static void Read(const Json& j, T& out, ReadContext& ctx) { ReadFields(j, out, ctx); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list, got " + KindOf(j));
    // The list replaces what the field held before; nothing is merged with earlier elements. If an
    // element fails, out is left with those read before it.
    out.clear();
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      ctx.PushIndex(i);
      // Each element starts from a fresh value, so fields it leaves out take the type's defaults
      // and not those of the element before.
      T item{};
      Codec<T>::Read(j[i], item, ctx);
      out.push_back(std::move(item));
      ctx.Pop();
    }
  }
};

// Declared without a body, so a dictionary whose key is neither a named enum nor a string does not
// compile.
template <class K>
struct KeyCodec;
template <NamedEnum K>
struct KeyCodec<K> {
  static K Read(const std::string& key, ReadContext& ctx) {
    const auto* m = FindMemberByName<K>(key);
    if (!m) ctx.Fail("key \"" + key + "\" is not a member");
    return m->value;
  }
};
template <>
struct KeyCodec<std::string> {
  static std::string Read(const std::string& key, ReadContext&) { return key; }
};

// Dictionaries as JSON objects keyed by member name, in file order.
template <class K, class V>
struct Codec<OrderedDict<K, V>> {
  static void Read(const Json& j, OrderedDict<K, V>& out, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object keyed by name, got " + KindOf(j));
    out.Clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      // Pushed before the key is read, so that a bad or duplicate key is reported at its own place
      // as well as a bad value.
      ctx.Push("." + it.key());
      K key = KeyCodec<K>::Read(it.key(), ctx);
      // Compares the converted keys, not their text, so two spellings that read as the same K
      // would be caught too.
      if (out.ContainsKey(key)) ctx.Fail("duplicate key");
      V value{};
      Codec<V>::Read(it.value(), value, ctx);
      out.Add(key, std::move(value));
      ctx.Pop();
    }
  }
};

std::string ReadReferenceId(const Json& j, ReadContext& ctx);

// "@id": an object of the same file; for a component type, that object's component of the type.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& out, ReadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    const std::string id = ReadReferenceId(j, ctx);
    if constexpr (std::is_same_v<T, GameObject>) {
      // Any object will do here, so no component type or test is passed.
      out = ctx.Resolve(id, nullptr, {});
    } else {
      // The type and the test tell Resolve which component the object must have. The test uses
      // dynamic_cast, so a component derived from T also passes.
      GameObject* o = ctx.Resolve(id, &typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c); });
      // Resolve may give no object, in which case the reference is left null.
      out = o ? o->GetComponent<T>() : nullptr;
    }
  }
};

// Asset paths under assets/; null for none.
template <>
struct Codec<Sprite> {
  static void Read(const Json& j, Sprite& out, ReadContext& ctx);
};
template <>
struct Codec<AudioClip> {
  static void Read(const Json& j, AudioClip& out, ReadContext& ctx);
};
template <>
struct Codec<Template> {
  static void Read(const Json& j, Template& out, ReadContext& ctx);
};

}  // namespace Brennik::Platform
