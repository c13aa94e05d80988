#pragma once
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/DataError.h"

namespace Brennik::Platform {

class World;
class ComponentRegistry;
struct DataFile;

// A picture under assets/, with its size in pixels as authored (the SVG's width and height).
struct SpriteAsset {
  std::string path;  // relative to the assets folder, "sprites/counter/cup.svg"
  float width = 0;
  float height = 0;
};
using Sprite = std::shared_ptr<const SpriteAsset>;

// A sound under assets/; its length in seconds (0 when it cannot be told from the file).
struct AudioClipAsset {
  std::string path;  // "audio/se/tap.ogg"
  std::string name;  // file name without extension
  double length = 0;
};
using AudioClip = std::shared_ptr<const AudioClipAsset>;

class Assets;

// A template: instances are built from its parsed, checked file (see Instantiate). A template
// named by a field is parsed when first used, not when the field is read, so a start does not
// read every template a scene can reach; a placement's template is parsed with the file that
// places it.
class TemplateAsset {
 public:
  TemplateAsset(std::string path, Assets* owner) : path(std::move(path)), owner_(owner) {}

  std::string path;

  // The parsed file, parsed now if it was not yet; null while it is being parsed (a loop of rooms
  // naming each other) or once its assets are gone. Throws DataError when it does not parse.
  std::shared_ptr<const DataFile> File() const;
  bool parsed() const;

  // The name its instances get: its root's, else the file name without extension.
  std::string RootName() const;
  // Whether its root carries a component of that registered type; true when it cannot be told
  // (still being parsed, or it does not parse: using it reports why).
  bool RootMayHave(const std::string& componentType) const;
  // Where a UI root is placed (its rect's anchoredPosition); zero for a root with a transform.
  Vector2 RootAnchoredPosition() const;

 private:
  friend class Assets;
  // Guarded by the owner's lock.
  mutable std::shared_ptr<const DataFile> file_;
  mutable std::atomic<Assets*> owner_;  // null once parsed, or once the assets are gone
  mutable bool parsing_ = false;
  // The root's file when it parses, null when it does not (no throw).
  std::shared_ptr<const DataFile> TryFile() const;
};
using Template = std::shared_ptr<const TemplateAsset>;

// Loads assets by path under one folder and keeps each once. Paths are relative and may not leave
// the folder. Every failure throws DataError naming the path.
class Assets {
 public:
  explicit Assets(World&) {}
  Assets() = default;

  void SetRoot(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }
  // The absolute file of a relative asset path; throws for a path that escapes the folder.
  std::filesystem::path Resolve(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

  Sprite LoadSprite(const std::string& path);
  AudioClip LoadClip(const std::string& path);
  Template LoadTemplate(const std::string& path);
  // A template named by a field (a room's neighbour, a dialog to open): the same as LoadTemplate,
  // except that a template still being parsed is returned as it is, to be complete once its parse
  // ends. Rooms name each other in a loop; only a placement of a template inside itself is a cycle.
  Template ReferenceTemplate(const std::string& path);
  // Scenes are read from scenes/<name>.json. A scene's objects are the file's roots.
  std::shared_ptr<const DataFile> LoadScene(const std::string& name);
  bool HasScene(const std::string& name) const;

  // Component types that editor data may name; set before any template or scene is loaded.
  void SetRegistry(const ComponentRegistry* registry) { registry_ = registry; }
  // Whether a template named by a field is parsed when the field is read (the content check,
  // which reports every error of every file) instead of when it is first used.
  void ParseNamedTemplatesAtOnce(bool atOnce) { namedAtOnce_ = atOnce; }
  const ComponentRegistry& registry() const;
  friend class DataLoader;

  void ClearCache();
  ~Assets();

 private:
  friend class TemplateAsset;
  // The template's entry, made (unparsed) if new; throws when the path names no file.
  std::shared_ptr<TemplateAsset> Entry(const std::string& path);
  // Parses an entry that is not parsed yet; throws when it does not parse.
  void Parse(const TemplateAsset& t);

  std::filesystem::path root_;
  std::recursive_mutex mutex_;
  std::map<std::string, Sprite> sprites_;
  std::map<std::string, AudioClip> clips_;
  std::map<std::string, std::shared_ptr<TemplateAsset>> templates_;  // parsed or not
  std::vector<std::weak_ptr<TemplateAsset>> cleared_;                // entries dropped by ClearCache, maybe still held
  std::map<std::string, NestedDataError> failed_;                    // templates that did not parse, and why
  std::map<std::string, std::shared_ptr<const DataFile>> scenes_;
  std::vector<std::string> loading_;  // templates being parsed, to catch one that includes itself
  const ComponentRegistry* registry_ = nullptr;
  bool namedAtOnce_ = false;
};

}  // namespace Brennik::Platform
