#include "platform/data/DataLoader.h"

#include <fstream>
#include <sstream>

#include "platform/core/RectTransform.h"
#include "platform/data/Codec.h"
#include "platform/data/ComponentRegistry.h"

namespace Brennik::Platform {

const ObjectDesc& Effective(const ObjectDesc& desc) {
  const ObjectDesc* d = &desc;
  while (d->placed && d->placed->file && !d->placed->file->roots.empty()) d = &d->placed->file->roots.front();
  return *d;
}

void DataLoader::Report(const std::string& message) {
  ++errorCount_;
  if (!errors_) throw DataError(message);
  errors_->push_back(message);
}

std::shared_ptr<DataFile> DataLoader::ParseScene(const std::string& path) { return Parse(path, true); }
std::shared_ptr<DataFile> DataLoader::ParseTemplate(const std::string& path) { return Parse(path, false); }

std::shared_ptr<DataFile> DataLoader::Parse(const std::string& path, bool scene) {
  file_ = path;
  const std::size_t before = errorCount_;
  auto file = std::make_shared<DataFile>();
  file->path = path;
  std::ifstream in(assets_.Resolve(path), std::ios::binary);
  if (!in) {
    Report(path + ": file not found");
    return nullptr;
  }
  Json j;
  try {
    j = Json::parse(in);
  } catch (const Json::parse_error& e) {
    // nlohmann's message carries the line and column.
    std::string what = e.what();
    const auto pos = what.find("parse error");
    Report(path + ": " + (pos == std::string::npos ? what : what.substr(pos)));
    return nullptr;
  }
  if (scene) {
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
      Report(path + ": a scene file is {\"objects\": [...]}");
      return nullptr;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "objects") Report(path + ": unknown key \"" + it.key() + "\"");
    for (std::size_t i = 0; i < j["objects"].size(); ++i) {
      file->roots.emplace_back();
      ParseObject(j["objects"][i], file->roots.back(), "", *file);
    }
  } else {
    file->roots.emplace_back();
    ParseObject(j, file->roots.back(), "", *file);
  }
  for (auto& r : file->roots) IndexIds(r, *file);
  for (auto& r : file->roots) CheckFields(r, "", *file);
  if (errorCount_ != before) return nullptr;
  return file;
}

namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// `field "a[0].b": message` from a field name and a reader's ".b[0]: message".
std::string FieldMessage(const std::string& field, const std::string& msg) {
  if (!msg.empty() && (msg[0] == '.' || msg[0] == '[')) {
    const auto p = msg.find(": ");
    return "field " + Quote(field + msg.substr(0, p)) + (p == std::string::npos ? "" : msg.substr(p));
  }
  return "field " + Quote(field) + ": " + msg;
}

template <class T>
void ReadRecord(const Json& j, T& out, Assets& assets) {
  ReadContext ctx(ReadContext::Mode::Check, assets, [](const std::string&, auto, auto&) -> GameObject* {
    throw DataError("references are not allowed here");
  });
  ReadFields(j, out, ctx);
}

}  // namespace

void DataLoader::ParseObject(const Json& j, ObjectDesc& out, const std::string& parentPath, DataFile& file) {
  if (!j.is_object()) {
    Report(file_ + ": object under " + Quote(parentPath) + ": expected an object, got " + KindOf(j));
    return;
  }
  std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
  const bool isPlacement = j.contains("template");
  if (isPlacement && name.empty() && j["template"].is_string()) name = "(" + j["template"].get<std::string>() + ")";
  const std::string objPath = parentPath.empty() ? name : parentPath + "/" + name;
  auto where = [&](const std::string& what) { return file_ + ": object " + Quote(objPath) + ": " + what; };

  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const Json& v = it.value();
    try {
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
      } else if (k == "transform") {
        try {
          ReadRecord(v, out.transform, assets_);
        } catch (const DataError& e) {
          throw DataError(FieldMessage("transform", e.what()));
        }
        out.overridesTransform = true;
      } else if (k == "rect") {
        try {
          ReadRecord(v, out.rectData, assets_);
        } catch (const DataError& e) {
          throw DataError(FieldMessage("rect", e.what()));
        }
        out.rect = true;
        out.overridesTransform = true;
      } else if (k == "template") {
        if (!v.is_string()) throw DataError("field \"template\": expected a path, got " + KindOf(v));
        const std::string saved = file_;
        try {
          out.placed = assets_.LoadTemplate(v.get<std::string>());
        } catch (const DataError& e) {
          file_ = saved;
          throw DataError(std::string("field \"template\": ") + e.what());
        }
        file_ = saved;
      } else if (k == "components" || k == "children") {
        if (!v.is_array()) throw DataError("field " + Quote(k) + ": expected a list, got " + KindOf(v));
      } else {
        throw DataError("unknown field " + Quote(k));
      }
    } catch (const DataError& e) {
      Report(where(e.what()));
    }
  }
  if (j.contains("transform") && j.contains("rect")) Report(where("has both \"transform\" and \"rect\""));
  if (isPlacement) {
    if (j.contains("components") || j.contains("children"))
      Report(where("a template placement takes only name, tag, id, active and transform or rect"));
    if (out.placed && !out.placed->file->roots.empty() && out.overridesTransform &&
        Effective(out).rect != out.rect)
      Report(where(out.rect ? "\"rect\" given for a template whose root has a \"transform\""
                            : "\"transform\" given for a template whose root has a \"rect\""));
    return;
  }
  if (out.name.empty()) Report(where("field \"name\" is missing"));

  if (j.contains("components") && j["components"].is_array()) {
    for (const auto& cj : j["components"]) {
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
        Report(where("a component is an object with a \"type\""));
        continue;
      }
      const std::string type = cj["type"].get<std::string>();
      const ComponentType* info = assets_.registry().Find(type);
      if (!info) {
        Report(where("component " + type + ": unknown component type"));
        continue;
      }
      ComponentDesc cd;
      cd.type = info;
      cd.fields = cj;
      cd.fields.erase("type");
      if (cj.contains("enabled")) {
        if (!cj["enabled"].is_boolean())
          Report(where("component " + type + ", field \"enabled\": expected true or false, got " + KindOf(cj["enabled"])));
        else
          cd.enabled = cj["enabled"].get<bool>();
        cd.fields.erase("enabled");
      }
      out.components.push_back(std::move(cd));
    }
  }
  if (j.contains("children") && j["children"].is_array()) {
    for (const auto& cj : j["children"]) {
      out.children.emplace_back();
      ParseObject(cj, out.children.back(), objPath, file);
    }
  }
}

void DataLoader::IndexIds(ObjectDesc& desc, DataFile& file) {
  if (!desc.id.empty()) {
    if (file.ids.count(desc.id))
      Report(file_ + ": id " + Quote(desc.id) + " is used twice");
    else
      file.ids[desc.id] = &desc;
  }
  for (auto& c : desc.children) IndexIds(c, file);
}

void DataLoader::CheckFields(const ObjectDesc& desc, const std::string& parentPath, DataFile& file) {
  const std::string objPath = parentPath.empty() ? desc.name : parentPath + "/" + desc.name;
  static const Transform transformProto;
  static const RectTransform rectProto;

  ReadContext::Resolver resolver = [&file](const std::string& id, const std::type_info* want,
                                           const std::function<bool(const Component&)>& isWanted) -> GameObject* {
    auto it = file.ids.find(id);
    if (it == file.ids.end()) throw DataError("reference \"@" + id + "\" matches no object of this file");
    if (!want) return nullptr;
    const ObjectDesc& target = Effective(*it->second);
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
    auto scratch = cd.type->create();
    for (auto it = cd.fields.begin(); it != cd.fields.end(); ++it) {
      ReadContext ctx(ReadContext::Mode::Check, assets_, resolver);
      const std::string saved = file_;
      try {
        cd.type->readField(*scratch, it.key(), it.value(), ctx);
      } catch (const std::exception& e) {
        file_ = saved;
        Report(file_ + ": object " + Quote(objPath) + ", component " + cd.type->name + ", " +
               FieldMessage(it.key(), e.what()));
      }
      file_ = saved;
    }
  }
  for (const auto& c : desc.children) CheckFields(c, objPath, file);
}

}  // namespace Brennik::Platform
