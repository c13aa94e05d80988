/*
 * Runs the scene graph through its frames: BeginFrame advances the clock, RunStarts and RunUpdates
 * call components, and EndOfFrame destroys what was queued, runs its actions and then changes
 * scene if one is due. Component code can change the tree while a step is walking it, so the walks
 * that call it work on copied lists, mostly of weak references, and check state again before each
 * call. Destroy only marks and queues; deletion happens in DestroyNow and DestroyComponentNow.
 * Tree changes drop the cached component lists, which are rebuilt on the next request.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <exception>

#include "platform/core/Debug.h"

namespace Brennik::Platform {
namespace {
World* g_current = nullptr;

// Compares from the end of the path upwards. For "Title/Label" the object itself must be named
// Label and its parent Title; whatever lies above Title is ignored, so the path need not start at
// a root.
bool PathMatches(const GameObject* o, std::string_view path) {
  // "A/B/C" matches an object named C whose parent is B whose parent is A.
  const GameObject* cur = o;
  while (true) {
    const auto slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!cur || cur->name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    cur = cur->parent();
  }
}
std::vector<Ref<GameObject>> RefsOf(const std::vector<std::unique_ptr<GameObject>>& list) {
  std::vector<Ref<GameObject>> out;
  out.reserve(list.size());
  for (auto& p : list) out.emplace_back(p.get());
  return out;
}
}  // namespace

void SceneManager::LoadScene(const std::string& name) {
  pending_ = name;
  // A request made in frame 10 is due at the end of frame 10. There is a single pending name, so a
  // later request replaces an earlier one.
  readyFrame_ = world_.time().frameCount;
}

void SceneManager::LoadSceneAsync(const std::string& name) {
  pending_ = name;
  // Requested in frame 10, this is due at the end of frame 11.
  readyFrame_ = world_.time().frameCount + 1;
}

Disposable SceneManager::OnLoadFailed(std::function<void(const std::string&, const std::string&)> handler) {
  auto entry = std::make_shared<FailureHandler>(FailureHandler{std::move(handler)});
  failureHandlers_.push_back(entry);
  // The handle holds the entry weakly, so disposing it after the manager is gone does nothing.
  std::weak_ptr<FailureHandler> weak = entry;
  return Disposable([weak] {
    if (auto e = weak.lock()) e->cancelled = true;
  });
}

void SceneManager::LoadFailed(const std::string& name, const std::string& error) {
  // The copy shares its entries with the member list, so a handler cancelled by an earlier one is
  // still skipped, while one added now waits for the next failure.
  const auto handlers = failureHandlers_;  // a handler may add or end others
  for (const auto& h : handlers) {
    if (h->cancelled) continue;
    try {
      h->handler(name, error);
    } catch (const std::exception& e) {
      Debug::LogError(std::string(e.what()) + " (after the failed load of scene \"" + name + "\")");
    }
  }
  std::erase_if(failureHandlers_, [](const auto& h) { return h->cancelled; });
}

// Worlds nest: the newest becomes current, and its destructor puts the previous one back.
World::World() : previousCurrent_(g_current) { g_current = this; }

World::~World() {
  // Objects go while this world is still current, so an OnDestroy that calls World::Current() gets
  // this one.
  DestroyAll();
  if (g_current == this) g_current = previousCurrent_;
  // Services go after the objects, newest first, since objects dispose what they registered.
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
  services_.clear();
}

World* World::Current() { return g_current; }

// Catches what derives from std::exception; the log names the component type, the step and the
// object's path.
void World::Guard(const Component* c, const char* step, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    Debug::LogError(std::string(e.what()) + " (in " + (c ? c->typeName() : std::string("?")) + "." + step +
                    (c && c->gameObject() ? " of " + c->gameObject()->Path() : std::string()) + ")");
  }
}

GameObject* World::CreateGameObject(std::string name, GameObject* parent, bool rect) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name), rect);
  GameObject* raw = owned.get();
  TreeChanged();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    roots_.push_back(std::move(owned));
  }
  return raw;
}

void World::FinishConstruction(GameObject* root) {
  std::function<void(GameObject*)> mark = [&](GameObject* o) {
    o->constructed_ = true;
    for (auto& c : o->children_) mark(c.get());
  };
  // The whole tree is marked before anything activates, because Activate turns back at an object
  // that is not yet constructed.
  mark(root);
  if (root->activeInHierarchy()) Activate(root);
}

GameObject* World::Spawn(std::string name, GameObject* parent, bool rect) {
  GameObject* o = CreateGameObject(std::move(name), parent, rect);
  FinishConstruction(o);
  return o;
}

// Awake runs once, when the object is first active, even if the component itself is disabled;
// OnEnable also needs enabled_. An Awake that throws still counts as done.
void World::EnableComponent(Component* c) {
  if (c->pendingDestroy_ || !c->owner_->activeInHierarchy()) return;
  if (!c->awoken_) {
    // Set before the call, so that an Awake which leads back here does not run a second time.
    c->awoken_ = true;
    toStart_.emplace_back(c);
    Guard(c, "Awake", [c] { c->Awake(); });
  }
  // Awake may have switched the object or the component off.
  if (c->enabled_ && !c->enableDelivered_ && c->owner_->activeInHierarchy() && !c->pendingDestroy_) {
    c->enableDelivered_ = true;
    Guard(c, "OnEnable", [c] { c->OnEnable(); });
  }
}

void World::DisableComponent(Component* c) {
  // OnDisable is paired with a delivered OnEnable, so repeated calls or a component that was never
  // enabled do nothing.
  if (!c->enableDelivered_) return;
  c->enableDelivered_ = false;
  Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::Activate(GameObject* object) {
  // Parents before children; each component gets Awake and OnEnable in turn. The lists are
  // copied: a step may add components or children, which are then handled by their own adding.
  if (!object->constructed_ || !object->activeInHierarchy()) return;
  std::vector<Component*> comps;
  for (auto& c : object->components_) comps.push_back(c.get());
  Ref<GameObject> self(object);
  for (auto* c : comps) {
    // An earlier component may have switched the object off; the remaining ones then wait for its
    // next activation.
    if (!self || !object->activeInHierarchy()) return;
    EnableComponent(c);
  }
  std::vector<Ref<GameObject>> kids = RefsOf(object->children_);
  for (auto& k : kids)
    if (k && k->activeSelf_) Activate(k.Get());
}

void World::Deactivate(GameObject* object) {
  std::vector<Component*> comps;
  for (auto& c : object->components_) comps.push_back(c.get());
  for (auto* c : comps) DisableComponent(c);
  // A child that is switched off itself is passed over, since its subtree was not active through
  // it.
  std::vector<Ref<GameObject>> kids = RefsOf(object->children_);
  for (auto& k : kids)
    if (k && k->activeSelf_) Deactivate(k.Get());
}

void World::Destroy(GameObject* object) {
  if (!object || object->pendingDestroy_) return;
  // The mark keeps an object from being queued twice, and the Find functions can pass it over
  // before it is deleted.
  object->pendingDestroy_ = true;
  pendingDestroy_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->pendingDestroy_) return;
  // The cast also matches RectTransform, which derives from Transform.
  if (dynamic_cast<Transform*>(component)) {
    Debug::LogError("a Transform cannot be destroyed; destroy its GameObject instead");
    return;
  }
  component->pendingDestroy_ = true;
  pendingComponentDestroy_.emplace_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
  // Unload looks at roots only, so marking a nested object keeps its whole tree.
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  root->dontDestroyOnLoad_ = true;
}

void World::Walk(const std::function<void(GameObject*)>& visit) const {
  std::function<void(GameObject*)> rec = [&](GameObject* o) {
    visit(o);
    for (auto& c : o->children_) rec(c.get());
  };
  for (auto& r : roots_) rec(r.get());
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  Walk([&](GameObject* o) {
    // Walk cannot stop early, so the check on found keeps the first match in hierarchy order.
    if (!found && o->CompareTag(tag) && o->activeInHierarchy() && !o->IsBeingDestroyed()) found = o;
  });
  return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  Walk([&](GameObject* o) {
    if (o->CompareTag(tag) && o->activeInHierarchy() && !o->IsBeingDestroyed()) out.push_back(o);
  });
  return out;
}

GameObject* World::Find(std::string_view path, bool includeInactive) const {
  auto all = FindAll(path, includeInactive);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::FindAll(std::string_view path, bool includeInactive) const {
  std::vector<GameObject*> out;
  Walk([&](GameObject* o) {
    if ((includeInactive || o->activeInHierarchy()) && !o->IsBeingDestroyed() && PathMatches(o, path)) out.push_back(o);
  });
  return out;
}

std::vector<Ref<Component>> World::SnapshotComponents() const {
  std::vector<Ref<Component>> out;
  Walk([&](GameObject* o) {
    for (auto& c : o->components_) out.emplace_back(c.get());
  });
  return out;
}

void World::BeginFrame(float deltaTime) {
  time_.deltaTime = deltaTime;
  time_.time += deltaTime;
  time_.frameCount += 1;
}

// The tree is walked on the first request for a type; later ones reuse the list. The returned
// reference lasts only until TreeChanged clears the cache.
const std::vector<Ref<Component>>& World::Typed(std::type_index type, bool (*matches)(const Component&)) const {
  auto it = typed_.find(type);
  if (it == typed_.end()) {
    std::vector<Ref<Component>> list;
    Walk([&](GameObject* o) {
      for (auto& c : o->components_)
        if (matches(*c)) list.emplace_back(c.get());
    });
    it = typed_.emplace(type, std::move(list)).first;
  }
  return it->second;
}

const World::ComponentList& World::Ordered() {
  if (!ordered_) {
    ordered_ = std::make_shared<const std::vector<Ref<Component>>>(SnapshotComponents());
    // TreeChanged resets only ordered_, so the update list derived from it has to be dropped here.
    updaters_.reset();
  }
  return ordered_;
}

const World::ComponentList& World::Updaters() {
  // Must come before the check of updaters_, as it is what discards an outdated list.
  const ComponentList& all = Ordered();
  if (!updaters_) {
    std::vector<Ref<Component>> list;
    for (const auto& r : *all)
      if (r && !r->updateIsEmpty_) list.push_back(r);
    updaters_ = std::make_shared<const std::vector<Ref<Component>>>(std::move(list));
  }
  return updaters_;
}

void World::RunStarts() {
  // Most frames start nothing: look at the few that woke and have not started.
  std::erase_if(toStart_, [](const Ref<Component>& r) { return !r || r->started_ || r->pendingDestroy_; });
  if (std::none_of(toStart_.begin(), toStart_.end(), [](const Ref<Component>& r) { return r->isActiveAndEnabled(); }))
    return;
  // In hierarchy order, over the components there were when the step began.
  const ComponentList all = Ordered();
  for (auto& r : *all) {
    Component* c = r.Get();
    if (!c || c->started_ || !c->awoken_ || c->pendingDestroy_ || !c->isActiveAndEnabled()) continue;
    // Set before the call, so a Start that throws is not tried again in the next frame.
    c->started_ = true;
    Guard(c, "Start", [c] { c->Start(); });
  }
}

void World::RunUpdates() {
  const ComponentList list = Updaters();
  bool emptyFound = false;
  for (auto& r : *list) {
    Component* c = r.Get();
    // A component that has not started gets no Update; one created during this step is not in the
    // list and waits for a later frame.
    if (!c || !c->started_ || c->pendingDestroy_ || !c->isActiveAndEnabled()) continue;
    Guard(c, "Update", [c] { c->Update(); });
    emptyFound = emptyFound || c->updateIsEmpty_;
  }
  // Components whose Update turned out to be the empty default leave the list.
  if (emptyFound && updaters_ == list) updaters_.reset();
}

// With out, ownership passes to the caller; with null, the erase deletes the object. If the object
// is not in its list, out stays untouched.
void World::Detach(GameObject* object, std::unique_ptr<GameObject>* out) {
  TreeChanged();
  auto& list = object->parent_ ? object->parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == object; });
  if (it == list.end()) return;
  if (out) *out = std::move(*it);
  list.erase(it);
}

void World::DestroyComponentNow(Component* c) {
  DisableComponent(c);
  // A component that never woke gets no OnDestroy.
  if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  DisposeHandles(c->bound_);
  GameObject* o = c->owner_;
  auto it = std::find_if(o->components_.begin(), o->components_.end(), [&](auto& p) { return p.get() == c; });
  if (it != o->components_.end()) {
    TreeChanged();
    // Moved out first, so the component's destructor runs at the end of this block, after the list
    // has been edited. Weak references to it expire then.
    std::unique_ptr<Component> owned = std::move(*it);
    o->components_.erase(it);
  }
}

void World::DestroyNow(GameObject* object) {
  // Children first; each object: OnDisable, OnDestroy, then what was bound to it is disposed.
  Ref<GameObject> self(object);
  std::vector<Ref<GameObject>> kids = RefsOf(object->children_);
  for (auto& k : kids)
    if (k) {
      k->pendingDestroy_ = true;
      DestroyNow(k.Get());
    }
  if (!self) return;
  for (auto& c : object->components_) {
    // All components are marked before any handler runs, so EnableComponent refuses them if a
    // handler switches something on again.
    c->pendingDestroy_ = true;
  }
  std::vector<Component*> comps;
  for (auto& c : object->components_) comps.push_back(c.get());
  for (auto* c : comps) {
    DisableComponent(c);
    if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  }
  DisposeHandles(object->bound_);
  for (auto& c : object->components_) DisposeHandles(c->bound_);
  // Life ends only after the handlers and disposals, so references to this object and its
  // components still resolve during OnDestroy.
  for (auto& c : object->components_) c->EndLife();
  object->EndLife();
  std::unique_ptr<GameObject> owned;
  Detach(object, &owned);
  // `owned` deletes the object (and any child a step created meanwhile) here.
}

void World::FlushDestroyed() {
  // Destroying may queue more destruction (OnDestroy calling Destroy): run until none is left.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    // The queue is emptied before it is processed, so requests made by a handler collect in a
    // fresh list for the next round. An entry whose target died in the meantime reads as null and
    // is skipped.
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& c : comps)
      if (c) DestroyComponentNow(c.Get());
    auto objs = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& o : objs)
      if (o) DestroyNow(o.Get());
  }
}

void World::EndOfFrame() {
  // Objects that the actions below pass to Destroy have missed this flush; they go in the next
  // one, or in Unload if a scene change follows.
  FlushDestroyed();
  // A snapshot: an action may add or end others.
  const auto actions = endOfFrame_;
  for (const auto& a : actions) {
    if (a->cancelled) continue;
    try {
      a->action();
    } catch (const std::exception& e) {
      Debug::LogError(std::string(e.what()) + " (at the end of the frame)");
    }
  }
  std::erase_if(endOfFrame_, [](const auto& a) { return a->cancelled; });
  if (!scenes_.pending_.empty() && time_.frameCount >= scenes_.readyFrame_) {
    const std::string name = scenes_.pending_;
    // Cleared before loading, so that a LoadScene call made while the new scene is built is kept
    // for a later frame.
    scenes_.pending_.clear();
    LoadSceneNow(name);
  }
}

Disposable World::EveryEndOfFrame(std::function<void()> action) {
  auto entry = std::make_shared<EndOfFrameAction>(EndOfFrameAction{std::move(action)});
  endOfFrame_.push_back(entry);
  std::weak_ptr<EndOfFrameAction> weak = entry;
  return Disposable([weak] {
    // Only marked: the action may be the one running now; it is dropped at the end of the frame.
    if (auto e = weak.lock()) e->cancelled = true;
  });
}

void World::Unload() {
  // Weak references, because DestroyNow edits roots_ and an OnDestroy may remove other roots in
  // the list.
  std::vector<Ref<GameObject>> doomed;
  for (auto& r : roots_)
    if (!r->dontDestroyOnLoad_) doomed.emplace_back(r.get());
  for (auto& o : doomed)
    if (o) {
      o->pendingDestroy_ = true;
      DestroyNow(o.Get());
    }
  // Finishes what OnDestroy handlers queued, also on surviving objects, before the new scene is
  // built.
  FlushDestroyed();
}

void World::LoadSceneNow(const std::string& name) {
  if (!resolver_) {
    Debug::LogError("no scene resolver: cannot load scene \"" + name + "\"");
    return;
  }
  SceneBuilder build;
  try {
    // Resolving comes before Unload, so a failure here leaves the current scene and its name as
    // they were.
    build = resolver_(name);
  } catch (const std::exception& e) {
    // The old scene stays: a scene that cannot be read must not leave the player on nothing.
    Debug::LogError(e.what());
    scenes_.LoadFailed(name, e.what());
    return;
  }
  Unload();
  // Set before building, so that code run by the build reads the new scene's name.
  scenes_.active_ = name;
  build(*this);
}

void World::BroadcastApplicationPause(bool paused) {
  // Reaches every component that has woken and is not being destroyed, including disabled ones and
  // those on inactive objects.
  for (auto& r : SnapshotComponents())
    if (Component* c = r.Get(); c && c->awoken_ && !c->pendingDestroy_)
      Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void World::BroadcastApplicationQuit() {
  for (auto& r : SnapshotComponents())
    if (Component* c = r.Get(); c && c->awoken_ && !c->pendingDestroy_)
      Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

void World::DestroyAll() {
  std::vector<Ref<GameObject>> all;
  for (auto& r : roots_) all.emplace_back(r.get());
  for (auto& o : all)
    if (o) {
      o->pendingDestroy_ = true;
      DestroyNow(o.Get());
    }
  // What is still queued was part of the trees just destroyed or goes with roots_, so no further
  // flush is made.
  pendingDestroy_.clear();
  pendingComponentDestroy_.clear();
  roots_.clear();
  TreeChanged();
}

}  // namespace Brennik::Platform
