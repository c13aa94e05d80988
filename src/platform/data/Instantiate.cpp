/*
 * Builds live objects from parsed descriptions in two passes, so that a field may refer to an
 * object that comes later in the file. Build creates objects and components and queues their
 * fields, then ApplyFields reads the queue once the ids are known. Each placed template gets a
 * Scope of its own and finishes both passes before its placement's overrides go on.
 * FinishConstruction comes last, from Instantiate or BuildScene, never from a nested placement.
 */
#include "platform/data/Instantiate.h"

#include <map>

#include "platform/core/Debug.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataFile.h"
#include "platform/data/DataLoader.h"

namespace Brennik::Platform {
namespace {

// Objects of one file by id, and the component fields waiting for all of them to exist.
struct Scope {
  std::map<std::string, GameObject*> ids;
  // The descriptions are borrowed from the parsed file, which must stay alive until ApplyFields
  // has emptied this list.
  std::vector<std::tuple<Component*, const ComponentDesc*, std::string>> pending;
};

// Writes the whole record, not just the keys that were given. A placement that sets only a
// position on a template root with scale 2 ends up with scale 1, the default of TransformData.
void ApplyTransform(GameObject* o, const ObjectDesc& d) {
  Transform* t = o->transform();
  if (d.rect) {
    auto* r = dynamic_cast<RectTransform*>(t);
    if (!r) return;
    r->anchorMin = d.rectData.anchorMin;
    r->anchorMax = d.rectData.anchorMax;
    r->pivot = d.rectData.pivot;
    r->anchoredPosition = d.rectData.anchoredPosition;
    r->sizeDelta = d.rectData.sizeDelta;
    r->localEulerAngles = d.rectData.rotation;
    r->localScale = d.rectData.scale;
  } else {
    t->localPosition = d.transform.position;
    t->localEulerAngles = d.transform.rotation;
    t->localScale = d.transform.scale;
  }
}

void ApplyFields(World& world, Scope& scope, const std::string& file) {
  Assets& assets = world.Service<Assets>();
  // The wanted type is ignored here because CheckFields tests it at parse time; this resolver just
  // looks up the object.
  ReadContext::Resolver resolve = [&scope](const std::string& id, const std::type_info*,
                                           const std::function<bool(const Component&)>&) -> GameObject* {
    auto it = scope.ids.find(id);
    if (it == scope.ids.end()) throw DataError("reference \"@" + id + "\" matches no object of this file");
    return it->second;
  };
  for (auto& [component, desc, path] : scope.pending) {
    for (auto it = desc->fields.begin(); it != desc->fields.end(); ++it) {
      ReadContext ctx(ReadContext::Mode::Build, assets, resolve);
      try {
        desc->type->readField(*component, it.key(), it.value(), ctx);
      } catch (const std::exception& e) {
        throw DataError(file + ": object \"" + path + "\", component " + desc->type->name + ", field \"" + it.key() +
                        "\": " + e.what());
      }
    }
  }
  scope.pending.clear();
}

GameObject* Build(World& world, const ObjectDesc& d, GameObject* parent, Scope& scope, const std::string& file);

// The template's ids stay in `inner`, so equal ids in two files, or in two placements of one
// template, do not collide.
GameObject* BuildPlacement(World& world, const ObjectDesc& d, GameObject* parent, Scope& outer) {
  Scope inner;
  // Held in a local until the end, since `inner.pending` points into this file.
  const auto file = d.placed->File();
  if (!file || file->roots.empty()) throw MissingReference("a placed template that is not parsed");
  const auto& tf = *file;
  GameObject* o = Build(world, tf.roots.front(), parent, inner, tf.path);
  ApplyFields(world, inner, tf.path);
  // Build has already given the root the template's values, so the overrides must come after it to
  // win.
  if (d.overridesName) o->SetName(d.name);
  if (d.overridesTag) o->SetTag(d.tag);
  if (d.overridesActive) o->SetActive(d.active);
  if (d.overridesTransform) ApplyTransform(o, d);
  // The placement's id goes to the placing file's scope, where references from that file can find
  // the template's root.
  if (!d.id.empty()) outer.ids[d.id] = o;
  return o;
}

GameObject* Build(World& world, const ObjectDesc& d, GameObject* parent, Scope& scope, const std::string& file) {
  if (d.placed) return BuildPlacement(world, d, parent, scope);
  GameObject* o = world.CreateGameObject(d.name, parent, d.rect);
  o->SetTag(d.tag);
  o->SetActive(d.active);
  ApplyTransform(o, d);
  if (!d.id.empty()) scope.ids[d.id] = o;
  for (const auto& cd : d.components) {
    Component* c = o->AddComponent(cd.type->create());
    if (!cd.enabled) c->SetEnabled(false);  // before construction ends: no step runs for it
    // Queued and not read now: objects further on in the file do not exist yet, and a reference to
    // one would fail.
    scope.pending.emplace_back(c, &cd, o->Path());
  }
  for (const auto& child : d.children) Build(world, child, o, scope, file);
  return o;
}

}  // namespace

GameObject* Instantiate(World& world, const Template& templ, Transform* parent) {
  if (!templ) throw MissingReference("Instantiate of a template that is not set");
  // A template named by a field is parsed here, at its first use; a mistake in it throws
  // DataError naming its file, object and field.
  const auto file = templ->File();
  if (!file || file->roots.empty()) throw MissingReference("Instantiate of a template that is not set");
  Scope scope;
  GameObject* o = Build(world, file->roots.front(), parent ? parent->gameObject() : nullptr, scope, templ->path);
  ApplyFields(world, scope, templ->path);
  // One call on the root, after nested templates have their fields and overrides too.
  world.FinishConstruction(o);
  return o;
}

GameObject* Instantiate(const Template& templ, Transform* parent) {
  if (!parent) throw MissingReference("Instantiate without a parent needs the world");
  return Instantiate(parent->gameObject()->world(), templ, parent);
}

// The roots share one Scope, so a component under one root can refer to an id under another.
// `file` must outlive the call, as the queue points into it.
void BuildScene(World& world, const DataFile& file) {
  Scope scope;
  std::vector<GameObject*> roots;
  for (const auto& r : file.roots) roots.push_back(Build(world, r, nullptr, scope, file.path));
  ApplyFields(world, scope, file.path);
  // Every object exists and every field is set before the first Awake.
  for (auto* r : roots) world.FinishConstruction(r);
}

void InstallSceneResolver(World& world) {
  // The file is loaded when the name is resolved, so bad data shows up then and not at build time.
  // The builder keeps the parsed file and builds into the world it is given, while the resolver
  // itself refers to `world`, which must outlive it.
  world.SetSceneResolver([&world](const std::string& name) -> SceneBuilder {
    auto file = world.Service<Assets>().LoadScene(name);
    return [file](World& w) { BuildScene(w, *file); };
  });
}

}  // namespace Brennik::Platform
