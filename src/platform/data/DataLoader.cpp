/*
 * Turns the JSON text of a scene or template into a tree of ObjectDesc and checks it before
 * anything is built. Parse drives the phases in order: read the text, parse the JSON, fill the
 * tree with ParseObject, index ids with IndexIds, then try the component fields with CheckFields.
 * The id index holds addresses inside the tree, so it is made after the tree has stopped growing,
 * and the field check needs it to resolve references in either direction. Mistakes go through
 * Report, which throws at once or collects and lets the phases run on.
 */
#include "platform/data/DataLoader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>

#include "platform/core/RectTransform.h"
#include "platform/data/Codec.h"
#include "platform/data/ComponentRegistry.h"

namespace Brennik::Platform {

// Follows placements of placements: if a description places template A, and A's root places
// template B, the result is B's root. A placement whose file is absent or has no roots ends the
// walk and is itself returned, so the result may still have `placed` set.
const ObjectDesc& Effective(const ObjectDesc& desc) {
  const ObjectDesc* d = &desc;
  // Placed templates are parsed with the file that places them: this reads no file.
  while (d->placed) {
    const auto file = d->placed->File();
    if (!file || file->roots.empty()) break;
    d = &file->roots.front();
  }
  return *d;
}

namespace {

// The whole file, or why it cannot be had.
std::string ReadText(const std::filesystem::path& file, std::string& text) {
  std::error_code ec;
  // With an error code, exists() gives false instead of throwing, so a path whose status cannot be
  // had also ends here.
  if (!std::filesystem::exists(file, ec)) return "file not found";
  // On some platforms fopen succeeds on a folder and the failure shows at the first read, so
  // folders are named here with a clearer message.
  if (std::filesystem::is_directory(file, ec)) return "is a folder, not a file";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!f) return std::string("cannot be read: ") + std::strerror(errno);
  char buffer[1 << 16];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) text.append(buffer, n);
  // fread gives 0 at the end of the file and on an error alike; ferror tells them apart. `text`
  // may hold part of the file by then.
  if (std::ferror(f.get())) return std::string("cannot be read: ") + std::strerror(errno);
  return "";
}

std::string NumberOverflowMessage(const std::string& text, std::string what) {
  if (const auto pos = what.find("number overflow"); pos != std::string::npos) what = what.substr(pos);
  const auto open = what.find('\''), close = what.rfind('\'');
  if (open == std::string::npos || close <= open) return what;
  const auto at = text.find(what.substr(open + 1, close - open - 1));
  if (at == std::string::npos) return what;
  const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  return "line " + std::to_string(line) + ": " + what;
}

}  // namespace

// Returns to the caller when errors are collected, and throws otherwise, so code after a call must
// cope with the bad value it has just reported. The count rises first in both modes, because Parse
// and CheckFields compare it to learn whether something failed.
void DataLoader::Report(const std::string& message, const std::string& origin) {
  ++errorCount_;
  if (!errors_) {
    if (origin.empty()) throw DataError(message);
    throw NestedDataError(message, origin);
  }
  // A check reads every file: a mistake inside another one is reported there, as that file says.
  errors_->push_back(origin.empty() ? message : origin);
}

void DataLoader::Report(const std::string& where, const DataError& error) {
  // `error` is often caught as plain DataError, so its real type is asked for here; otherwise the
  // origin of a nested mistake would be lost.
  const auto* nested = dynamic_cast<const NestedDataError*>(&error);
  Report(where + error.what(), nested ? nested->origin() : "");
}

std::shared_ptr<DataFile> DataLoader::ParseScene(const std::string& path) { return Parse(path, true); }
std::shared_ptr<DataFile> DataLoader::ParseTemplate(const std::string& path) { return Parse(path, false); }

std::shared_ptr<DataFile> DataLoader::Parse(const std::string& path, bool scene) {
  // The count runs on over the life of the loader, so success is judged by its change during this
  // call and not by zero.
  const std::size_t before = errorCount_;
  auto file = std::make_shared<DataFile>();
  file->path = path;
  std::string text;
  if (const std::string failed = ReadText(assets_.Resolve(path), text); !failed.empty()) {
    Report(path + ": " + failed);
    return nullptr;
  }
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // nlohmann's message carries the line and column.
    std::string what = e.what();
    const auto pos = what.find("parse error");
    Report(path + ": " + (pos == std::string::npos ? what : what.substr(pos)));
    return nullptr;
  } catch (const Json::out_of_range& e) {
    // A number beyond a double ("number overflow parsing '1e999'"): find its line ourselves.
    Report(path + ": " + NumberOverflowMessage(text, e.what()));
    return nullptr;
  }
  if (scene) {
    // The contains test comes before j["objects"] because operator[] on a non-const object would
    // insert a null under a missing key.
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
      Report(path + ": a scene file is {\"objects\": [...]}");
      return nullptr;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "objects") Report(path + ": unknown key \"" + it.key() + "\"");
    for (std::size_t i = 0; i < j["objects"].size(); ++i) {
      // Growing `roots` may move the earlier objects, so no address of one may be kept until this
      // loop is done.
      file->roots.emplace_back();
      ParseObject(j["objects"][i], file->roots.back(), "", *file);
    }
  } else {
    file->roots.emplace_back();
    ParseObject(j, file->roots.back(), "", *file);
  }
  // From here `ids` points into `roots`: the vectors of the tree must not grow, and the DataFile
  // must not be copied and used apart from the original.
  for (auto& r : file->roots) IndexIds(r, *file);
  for (auto& r : file->roots) CheckFields(r, "", *file);
  // When errors are collected the earlier phases have all run to report as much as they can, but a
  // tree with a mistake is still not handed out.
  if (errorCount_ != before) return nullptr;
  return file;
}

namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// `field "a[0].b": message` from a field name and a reader's ".b[0]: message".
std::string FieldMessage(const std::string& field, const std::string& msg) {
  // A reader's message that starts with a path is joined to the field: "rect" and ".foo: unknown
  // field" give field "rect.foo": unknown field. Other messages follow the bare field name.
  if (!msg.empty() && (msg[0] == '.' || msg[0] == '[')) {
    const auto p = msg.find(": ");
    return "field " + Quote(field + msg.substr(0, p)) + (p == std::string::npos ? "" : msg.substr(p));
  }
  return "field " + Quote(field) + ": " + msg;
}

template <class T>
void ReadRecord(const Json& j, T& out, Assets& assets) {
  // The resolver throws because a transform or rect is plain values and has no object to refer to.
  ReadContext ctx(ReadContext::Mode::Check, assets, [](const std::string&, auto, auto&) -> GameObject* {
    throw DataError("references are not allowed here");
  });
  ReadFields(j, out, ctx);
}

}  // namespace

// Stops at the first mistake in this one key. ParseObject catches per key, so the object's other
// keys are still read. The overrides flags are set for ordinary objects too, but Build consults
// them just for placements.
void DataLoader::ReadObjectKey(const std::string& k, const Json& v, ObjectDesc& out) {
  if (k == "name") {
    if (!v.is_string()) throw DataError("field \"name\": expected a string, got " + KindOf(v));
    out.name = v.get<std::string>();
    out.overridesName = true;
  } else if (k == "tag") {
    if (!v.is_string()) throw DataError("field \"tag\": expected a string, got " + KindOf(v));
    out.tag = v.get<std::string>();
    out.overridesTag = true;
  } else if (k == "id") {
    if (!v.is_string() || v.get<std::string>().empty())
      throw DataError("field \"id\": expected a non-empty string, got " + KindOf(v));
    out.id = v.get<std::string>();
  } else if (k == "active") {
    if (!v.is_boolean()) throw DataError("field \"active\": expected true or false, got " + KindOf(v));
    out.active = v.get<bool>();
    out.overridesActive = true;
  } else if (k == "transform" || k == "rect") {
    try {
      if (k == "rect")
        ReadRecord(v, out.rectData, assets_);
      else
        ReadRecord(v, out.transform, assets_);
    } catch (const DataError& e) {
      throw DataError(FieldMessage(k, e.what()));
    }
    // Reached only when the record was read, and sticky: with both keys present `rect` stays true
    // whichever came first.
    out.rect = out.rect || k == "rect";
    out.overridesTransform = true;
  } else if (k == "template") {
    if (!v.is_string()) throw DataError("field \"template\": expected a path, got " + KindOf(v));
    try {
      out.placed = assets_.LoadTemplate(v.get<std::string>());
    } catch (const NestedDataError& e) {
      throw NestedDataError(std::string("field \"template\": ") + e.what(), e.origin());
    } catch (const DataError& e) {
      throw DataError(std::string("field \"template\": ") + e.what());
    }
  } else if (k == "components" || k == "children") {
    // Checks the shape alone; ParseObject reads the contents later, when it knows whether the
    // object is a placement.
    if (!v.is_array()) throw DataError("field " + Quote(k) + ": expected a list, got " + KindOf(v));
  } else {
    throw DataError("unknown field " + Quote(k));
  }
}

// A bad entry is reported and skipped, so `components` can be shorter than the list. Each kept
// entry points to its type inside the registry, which must therefore outlive the parsed file.
void DataLoader::ReadComponents(const Json& list, ObjectDesc& out, const std::string& where) {
  for (const auto& cj : list) {
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
      Report(where + "a component is an object with a \"type\"");
      continue;
    }
    const std::string type = cj["type"].get<std::string>();
    const ComponentType* info = assets_.registry().Find(type);
    if (!info) {
      Report(where + "component " + type + ": unknown component type");
      continue;
    }
    ComponentDesc cd;
    cd.type = info;
    cd.fields = cj;
    // The keys left in `fields` are passed to readField one by one, where "type" and "enabled"
    // would count as component fields.
    cd.fields.erase("type");
    if (cj.contains("enabled")) {
      if (!cj["enabled"].is_boolean())
        Report(where + "component " + type + ", field \"enabled\": expected true or false, got " +
               KindOf(cj["enabled"]));
      else
        cd.enabled = cj["enabled"].get<bool>();
      // Removed even when its value was wrong, so that one mistake is not reported again as a
      // field.
      cd.fields.erase("enabled");
    }
    out.components.push_back(std::move(cd));
  }
}

void DataLoader::ParseObject(const Json& j, ObjectDesc& out, const std::string& parentPath, const DataFile& file) {
  if (!j.is_object()) {
    Report(file.path + ": object under " + Quote(parentPath) + ": expected an object, got " + KindOf(j));
    return;
  }
  // This name serves the messages, so it is read leniently: a wrong type gives an empty name here
  // and is reported by ReadObjectKey.
  std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
  const bool isPlacement = j.contains("template");
  // An unnamed placement of "a.json" under "Room" is shown as "Room/(a.json)".
  if (isPlacement && name.empty() && j["template"].is_string()) name = "(" + j["template"].get<std::string>() + ")";
  const std::string objPath = parentPath.empty() ? name : parentPath + "/" + name;
  const std::string where = file.path + ": object " + Quote(objPath) + ": ";

  for (auto it = j.begin(); it != j.end(); ++it) {
    try {
      ReadObjectKey(it.key(), it.value(), out);
    } catch (const DataError& e) {
      Report(where, e);
    }
  }
  // Checks that involve two keys wait until the loop has seen them all, since they do not depend
  // on key order.
  if (j.contains("transform") && j.contains("rect")) Report(where + "has both \"transform\" and \"rect\"");
  if (isPlacement) {
    if (j.contains("components") || j.contains("children"))
      Report(where + "a template placement takes only name, tag, id, active and transform or rect");
    // A placement without a transform or rect of its own takes the root's and needs no match. If
    // the template failed to load, that was already reported and there is nothing to compare.
    // Effective is needed because the template's root may be a placement too.
    if (out.placed && out.placed->File() && !out.placed->File()->roots.empty() && out.overridesTransform &&
        Effective(out).rect != out.rect)
      Report(where + (out.rect ? "\"rect\" given for a template whose root has a \"transform\""
                               : "\"transform\" given for a template whose root has a \"rect\""));
    // A placement may leave out its name, since the template's root supplies one, so it must not
    // reach the test below.
    return;
  }
  if (out.name.empty()) Report(where + "field \"name\" is missing");
  if (j.contains("components") && j["components"].is_array()) ReadComponents(j["components"], out, where);
  if (j.contains("children") && j["children"].is_array()) {
    for (const auto& cj : j["children"]) {
      // The reference to the new child stays good during the recursion, which adds to the child's
      // own list and not to this one.
      out.children.emplace_back();
      ParseObject(cj, out.children.back(), objPath, file);
    }
  }
}

// Does not enter placed templates: a placement's own id counts, while ids inside its template
// belong to that file. On a duplicate the first object keeps the id.
void DataLoader::IndexIds(ObjectDesc& desc, DataFile& file) {
  if (!desc.id.empty()) {
    if (file.ids.count(desc.id))
      Report(file.path + ": id " + Quote(desc.id) + " is used twice");
    else
      file.ids[desc.id] = &desc;
  }
  for (auto& c : desc.children) IndexIds(c, file);
}

void DataLoader::CheckFields(const ObjectDesc& desc, const std::string& parentPath, const DataFile& file) {
  const std::string objPath = parentPath.empty() ? desc.name : parentPath + "/" + desc.name;
  static const Transform transformProto;
  static const RectTransform rectProto;

  // Nothing is built during a check, so a valid reference yields null and a bad one throws.
  ReadContext::Resolver resolver = [&file](const std::string& id, const std::type_info* want,
                                           const std::function<bool(const Component&)>& isWanted) -> GameObject* {
    auto it = file.ids.find(id);
    if (it == file.ids.end()) throw DataError("reference \"@" + id + "\" matches no object of this file");
    if (!want) return nullptr;
    // A placement lists no components itself, so the template root it stands for is tested.
    const ObjectDesc& target = Effective(*it->second);
    // Every object has a transform, so a field that accepts a plain Transform is satisfied by any
    // target. A field that wants a RectTransform fails this test and goes on to the next, which
    // needs a target with a rect.
    if (isWanted(transformProto)) return nullptr;
    if (isWanted(rectProto)) {
      if (target.rect) return nullptr;
      throw DataError("reference \"@" + id + "\" is not a UI object (it has no rect)");
    }
    for (auto& c : target.components)
      if (isWanted(*c.type->prototype)) return nullptr;
    throw DataError("reference \"@" + id + "\": object \"" + target.name + "\" has no component of the field's type");
  };

  for (const auto& cd : desc.components) {
    // Fields are read into a throwaway component, one for the whole description, so that the rules
    // below see their values together.
    auto scratch = cd.type->create();
    const std::string where = file.path + ": object " + Quote(objPath) + ", component " + cd.type->name + ", ";
    const std::size_t before = errorCount_;
    for (auto it = cd.fields.begin(); it != cd.fields.end(); ++it) {
      // A new context for each field: ReadFields leaves its path pushed when it throws, and that
      // would show up in the next field's message.
      ReadContext ctx(ReadContext::Mode::Check, assets_, resolver);
      try {
        cd.type->readField(*scratch, it.key(), it.value(), ctx);
      } catch (const NestedDataError& e) {
        Report(where + FieldMessage(it.key(), e.what()), e.origin());
      } catch (const std::exception& e) {
        Report(where + FieldMessage(it.key(), e.what()));
      }
    }
    // Rules between fields are for the content check, on components whose fields all read.
    if (errors_ && errorCount_ == before && cd.type->checkRules) {
      FieldRules rules;
      cd.type->checkRules(*scratch, rules);
      for (const auto& [field, why] : rules.failures()) Report(where + "field " + Quote(field) + ": " + why);
    }
  }
  // A placement has no components or children here; its template's fields were checked when that
  // file was parsed.
  for (const auto& c : desc.children) CheckFields(c, objPath, file);
}

}  // namespace Brennik::Platform
