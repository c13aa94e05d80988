#include "platform/data/Assets.h"

#include <algorithm>

#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataError.h"
#include "platform/data/DataLoader.h"
#include "platform/data/MediaInfo.h"

namespace Brennik::Platform {

void Assets::SetRoot(std::filesystem::path root) {
  std::lock_guard lock(mutex_);
  root_ = std::move(root);
  ClearCache();
}

const ComponentRegistry& Assets::registry() const {
  if (!registry_) throw DataError("no component registry is set for loading editor data");
  return *registry_;
}

std::filesystem::path Assets::Resolve(const std::string& relative) const {
  const std::filesystem::path rel(relative);
  // Asset paths come from data files: keep them inside the assets folder.
  if (relative.empty() || rel.is_absolute() || rel.has_root_name())
    throw DataError("\"" + relative + "\" is not a relative asset path");
  for (const auto& part : rel.lexically_normal())
    if (part == "..") throw DataError("\"" + relative + "\" leaves the assets folder");
  return root_ / rel;
}

bool Assets::Exists(const std::string& relative) const {
  try {
    return std::filesystem::is_regular_file(Resolve(relative));
  } catch (const DataError&) {
    return false;
  }
}

Sprite Assets::LoadSprite(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  const auto file = Resolve(path);
  if (!std::filesystem::is_regular_file(file)) throw DataError("sprite \"" + path + "\" not found");
  auto size = ReadImageSize(file);
  if (!size) throw DataError("sprite \"" + path + "\" is not an SVG with a size or a PNG");
  auto s = std::make_shared<SpriteAsset>(SpriteAsset{path, size->first, size->second});
  sprites_[path] = s;
  return s;
}

AudioClip Assets::LoadClip(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  const auto file = Resolve(path);
  if (!std::filesystem::is_regular_file(file)) throw DataError("clip \"" + path + "\" not found");
  auto c = std::make_shared<AudioClipAsset>();
  c->path = path;
  c->name = std::filesystem::path(path).stem().string();
  c->length = ReadAudioLength(file).value_or(0);
  clips_[path] = c;
  return c;
}

Template Assets::LoadTemplate(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (auto it = templates_.find(path); it != templates_.end()) return it->second;
  if (std::find(loading_.begin(), loading_.end(), path) != loading_.end())
    throw DataError("template \"" + path + "\" includes itself");
  loading_.push_back(path);
  auto t = std::make_shared<TemplateAsset>(TemplateAsset{path, nullptr});
  parsing_[path] = t;
  try {
    DataLoader loader(*this, nullptr);
    t->file = loader.ParseTemplate(path);
  } catch (...) {
    loading_.pop_back();
    parsing_.erase(path);
    throw;
  }
  loading_.pop_back();
  parsing_.erase(path);
  templates_[path] = t;
  return t;
}

Template Assets::ReferenceTemplate(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (auto it = parsing_.find(path); it != parsing_.end()) return it->second;
  return LoadTemplate(path);
}

bool Assets::HasScene(const std::string& name) const { return Exists("scenes/" + name + ".json"); }

std::shared_ptr<const DataFile> Assets::LoadScene(const std::string& name) {
  std::lock_guard lock(mutex_);
  if (auto it = scenes_.find(name); it != scenes_.end()) return it->second;
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "..")
    throw DataError("\"" + name + "\" is not a scene name");
  if (!HasScene(name)) throw DataError("scene \"" + name + "\" not found (scenes/" + name + ".json)");
  DataLoader loader(*this, nullptr);
  auto file = loader.ParseScene("scenes/" + name + ".json");
  scenes_[name] = file;
  return file;
}

void Assets::ClearCache() {
  std::lock_guard lock(mutex_);
  sprites_.clear();
  clips_.clear();
  templates_.clear();
  scenes_.clear();
}

}  // namespace Brennik::Platform
