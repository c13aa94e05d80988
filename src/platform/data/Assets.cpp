/*
 * Finds sprites, clips, templates and scenes by relative path and keeps what it loaded until the
 * cache is cleared. A template starts as an unparsed entry that points back to its Assets. The
 * first File() or LoadTemplate call on it runs Parse, which stores the file and then nulls that
 * pointer, after which the entry is read without a lock. One recursive mutex guards the maps, the
 * loading stack and the unparsed entries, since parsing a file comes back into these methods on
 * the same thread for the assets the file names.
 */
#include "platform/data/Assets.h"

#include <algorithm>

#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataError.h"
#include "platform/data/DataLoader.h"
#include "platform/data/ImageSizeCache.h"
#include "platform/data/MediaInfo.h"

namespace Brennik::Platform {

// The acquire load pairs with the release store at the end of Parse, so a thread that sees a null
// owner also sees the finished file_.
std::shared_ptr<const DataFile> TemplateAsset::File() const {
  // The owner's lock guards the fields; once the owner is let go of they no longer change.
  Assets* owner = owner_.load(std::memory_order_acquire);
  if (!owner) return file_;
  std::lock_guard lock(owner->mutex_);
  // The owner is read again because another thread may have finished the parse while this one
  // waited for the lock. If parsing_ is set, the parsing thread itself has come back through the
  // recursive lock, and it gets null instead of a second parse.
  if (owner_.load(std::memory_order_relaxed) && !parsing_) owner->Parse(*this);
  return file_;
}

bool TemplateAsset::parsed() const {
  Assets* owner = owner_.load(std::memory_order_acquire);
  if (!owner) return file_ != nullptr;
  std::lock_guard lock(owner->mutex_);
  return file_ != nullptr;
}

std::shared_ptr<const DataFile> TemplateAsset::TryFile() const {
  try {
    return File();
  } catch (const DataError&) {
    return nullptr;
  }
}

std::string TemplateAsset::RootName() const {
  if (const auto file = TryFile(); file && !file->roots.empty()) {
    // A root that places another template keeps that one's name unless it gives its own.
    const ObjectDesc& root = file->roots.front();
    const std::string& name = root.overridesName ? root.name : Effective(root).name;
    if (!name.empty()) return name;
  }
  // Reached when the file does not parse, has no roots or gives an empty name:
  // "templates/card.json" yields "card".
  return std::filesystem::path(path).stem().string();
}

Vector2 TemplateAsset::RootAnchoredPosition() const {
  const auto file = TryFile();
  if (!file || file->roots.empty()) return {};
  const ObjectDesc& root = file->roots.front();
  // A placement's own rect wins over that of the template it places.
  const ObjectDesc& placed = root.overridesTransform ? root : Effective(root);
  return placed.rect ? placed.rectData.anchoredPosition : Vector2{};
}

bool TemplateAsset::RootMayHave(const std::string& componentType) const {
  const auto file = TryFile();
  if (!file || file->roots.empty()) return true;
  // Compares the registered name exactly, so a component whose type merely derives from the one
  // asked for does not count.
  for (const auto& c : Effective(file->roots.front()).components)
    if (c.type && c.type->name == componentType) return true;
  return false;
}

Assets::~Assets() {
  // Templates still held elsewhere and never used stay unparsed for good.
  std::lock_guard lock(mutex_);
  // With a null owner, File() returns file_ as it stands and no longer reaches for the mutex,
  // which is about to be destroyed.
  for (auto& [path, t] : templates_) t->owner_.store(nullptr, std::memory_order_release);
  for (auto& weak : cleared_)
    if (auto t = weak.lock()) t->owner_.store(nullptr, std::memory_order_release);
}

void Assets::SetRoot(std::filesystem::path root) {
  std::lock_guard lock(mutex_);
  root_ = std::move(root);
  // The caches are keyed by relative path, and under a new root the same key can mean another
  // file. ClearCache locks the mutex again, which works only because it is recursive.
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
  // Normalising first lets inner ".." steps cancel out: "a/../b.svg" becomes "b.svg" and passes,
  // while "a/../../b.svg" becomes "../b.svg" and is refused.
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
  ImageSize size;
  try {
    size = CachedImageSize(file);
  } catch (const MediaError& e) {
    // Rethrown as DataError with the asset path added, because callers such as the codecs catch
    // only that type. Nothing has been cached yet, so the next call tries the file again.
    throw DataError("sprite \"" + path + "\": " + e.what());
  }
  auto s = std::make_shared<SpriteAsset>(SpriteAsset{path, size.width, size.height});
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
  try {
    c->length = ReadAudioLength(file);
  } catch (const MediaError& e) {
    throw DataError("clip \"" + path + "\": " + e.what());
  }
  clips_[path] = c;
  return c;
}

// The caller must hold mutex_.
std::shared_ptr<TemplateAsset> Assets::Entry(const std::string& path) {
  if (auto it = templates_.find(path); it != templates_.end()) return it->second;
  // An entry dropped by ClearCache can still fail to parse later, which leaves its path here but
  // not in templates_.
  if (auto it = failed_.find(path); it != failed_.end()) throw it->second;
  // A path that names no file is the mistake of the field that names it; what is wrong inside an
  // existing template is the template's own (NestedDataError).
  if (std::error_code ec; !std::filesystem::exists(Resolve(path), ec))
    throw DataError("template \"" + path + "\" not found");
  if (std::error_code ec; std::filesystem::is_directory(Resolve(path), ec))
    throw DataError(path + ": is a folder, not a file");
  auto t = std::make_shared<TemplateAsset>(path, this);
  templates_[path] = t;
  return t;
}

void Assets::Parse(const TemplateAsset& t) {
  if (!t.owner_.load(std::memory_order_relaxed)) return;
  const std::string& path = t.path;
  if (auto it = failed_.find(path); it != failed_.end()) throw it->second;
  // A path already on the stack means this call came from inside its own parse: if A places B and
  // B places A, the stack is [A, B] when A is asked for again.
  if (std::find(loading_.begin(), loading_.end(), path) != loading_.end())
    throw DataError("template \"" + path + "\" includes itself");
  loading_.push_back(path);
  t.parsing_ = true;
  try {
    DataLoader loader(*this, nullptr);
    t.file_ = loader.ParseTemplate(path);
  } catch (const DataError& e) {
    loading_.pop_back();
    t.parsing_ = false;
    // An error that has already passed through an inner template keeps its first origin, so the
    // place of the real mistake survives each level of nesting.
    const auto* nested = dynamic_cast<const NestedDataError*>(&e);
    NestedDataError error(e.what(), nested ? nested->origin() : e.what());
    // A template inside a loop of templates fails differently from each entry; only keep whole
    // answers.
    if (loading_.empty()) failed_.emplace(path, error);
    throw error;
  } catch (...) {
    // Other exceptions leave no record in failed_, so the template can be tried again, but the
    // stack and the flag must still be undone or it would look like a loop.
    loading_.pop_back();
    t.parsing_ = false;
    throw;
  }
  loading_.pop_back();
  t.parsing_ = false;
  // Must come after file_ is set: from this store on, other threads read file_ without the lock.
  t.owner_.store(nullptr, std::memory_order_release);
}

Template Assets::LoadTemplate(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto t = Entry(path);
  Parse(*t);
  return t;
}

Template Assets::ReferenceTemplate(const std::string& path) {
  std::lock_guard lock(mutex_);
  // Entry has already thrown if the path names no file, so a wrong path is reported here even when
  // the parse is put off.
  auto t = Entry(path);
  // One still being parsed is returned as it is, to be complete once its parse ends.
  if (namedAtOnce_ && !t->parsing_) Parse(*t);
  return t;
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

// Unparsed entries go into cleared_ before the map lets go of them, so that the destructor can
// still detach those held elsewhere. Parsed ones have no owner left and need no tracking.
void Assets::ClearCache() {
  std::lock_guard lock(mutex_);
  sprites_.clear();
  clips_.clear();
  // Entries still held parse as they would have, when first used.
  for (auto& [path, t] : templates_)
    if (t->owner_.load(std::memory_order_relaxed)) cleared_.push_back(t);
  templates_.clear();
  failed_.clear();
  scenes_.clear();
}

}  // namespace Brennik::Platform
