/*
 * Holds the codec parts that need no template parameter: naming a JSON value's kind for messages,
 * reading number lists, colours and "@id" references, and turning asset paths into loaded assets.
 * The asset codecs call Assets through the context and report its errors at the field being read.
 * The code after a ctx.Fail call relies on that call not returning.
 */
#include "platform/data/Codec.h"

namespace Brennik::Platform {

std::string KindOf(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "a value";
  }
}

// Writes only as many floats as the list holds, so entries past its end keep what the caller put
// in out. Callers use this for defaults, and out must have room for max values.
void ReadFloats(const Json& j, float* out, std::size_t min, std::size_t max, ReadContext& ctx) {
  if (!j.is_array() || j.size() < min || j.size() > max)
    ctx.Fail("expected a list of " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
             " numbers, got " + KindOf(j));
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) ctx.Fail("expected numbers, got " + KindOf(j[i]));
    ctx.PushIndex(i);
    Codec<float>::Read(j[i], out[i], ctx);
    ctx.Pop();
  }
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void Codec<Color>::Read(const Json& j, Color& c, ReadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float ch[4] = {1, 1, 1, 1};
      // Each step takes two hex digits after the '#': "#ff8000" gives 255, 128 and 0, stored as 1,
      // about 0.502 and 0. Seven characters stop after three channels, which leaves alpha at its
      // preset 1.
      for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) ctx.Fail("\"" + s + "\" is not a colour");
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      c = {ch[0], ch[1], ch[2], ch[3]};
      return;
    }
    ctx.Fail("\"" + s + "\" is not a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])");
  }
  // A three-number list gets alpha 1, not the alpha the colour had before.
  float f[4] = {c.r, c.g, c.b, 1};
  ReadFloats(j, f, 3, 4, ctx);
  c = {f[0], f[1], f[2], f[3]};
}

std::string ReadReferenceId(const Json& j, ReadContext& ctx) {
  if (!j.is_string()) ctx.Fail("expected a reference \"@id\", got " + KindOf(j));
  const std::string s = j.get<std::string>();
  // At least one character must follow the '@': "@door" gives "door", while "@" alone is refused.
  if (s.size() < 2 || s[0] != '@') ctx.Fail("expected a reference \"@id\", got \"" + s + "\"");
  return s.substr(1);
}

namespace {
std::string ReadPath(const Json& j, ReadContext& ctx, const char* what) {
  if (!j.is_string()) ctx.Fail(std::string("expected a ") + what + " path, got " + KindOf(j));
  return j.get<std::string>();
}
}  // namespace

void Codec<Sprite>::Read(const Json& j, Sprite& out, ReadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  const std::string path = ReadPath(j, ctx, "sprite");
  try {
    out = ctx.assets().LoadSprite(path);
  } catch (const DataError& e) {
    // Assets knows only the path, so the error is raised again through the context, which knows
    // the field.
    ctx.Fail(e.what());
  }
}

void Codec<AudioClip>::Read(const Json& j, AudioClip& out, ReadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  const std::string path = ReadPath(j, ctx, "clip");
  try {
    out = ctx.assets().LoadClip(path);
  } catch (const DataError& e) {
    ctx.Fail(e.what());
  }
}

void Codec<Template>::Read(const Json& j, Template& out, ReadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  const std::string path = ReadPath(j, ctx, "template");
  try {
    out = ctx.assets().ReferenceTemplate(path);
  } catch (const NestedDataError& e) {
    // NestedDataError has to be caught before DataError, its base. The field's place goes in front
    // of the message, but origin() is passed on unchanged, so the error can still be traced to the
    // template that holds the mistake.
    const std::string where = ctx.Where();
    throw NestedDataError(where.empty() ? e.what() : where + ": " + e.what(), e.origin());
  } catch (const DataError& e) {
    ctx.Fail(e.what());
  }
}

}  // namespace Brennik::Platform
