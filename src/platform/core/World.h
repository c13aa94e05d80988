#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Disposable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

namespace Brennik::Platform {

// Parses a scene by name and returns the step that builds it, or throws with a message naming
// the file. Set by the data layer; the world knows no file format.
using SceneBuilder = std::function<void(World&)>;
using SceneResolver = std::function<SceneBuilder(const std::string& name)>;

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}
  // Single mode: at the end of this frame every object not marked to survive is destroyed and the
  // named scene is created.
  void LoadScene(const std::string& name);
  // The same, one frame later.
  void LoadSceneAsync(const std::string& name);
  const std::string& activeSceneName() const { return active_; }
  bool isLoading() const { return !pending_.empty(); }
  // Called when a scene cannot be read (the error is logged and the old scene stays), with the
  // scene's name and the error, until the handle is disposed (bind it with AddTo).
  Disposable OnLoadFailed(std::function<void(const std::string& name, const std::string& error)> handler);

 private:
  friend class World;
  struct FailureHandler {
    std::function<void(const std::string&, const std::string&)> handler;
    bool cancelled = false;
  };
  void LoadFailed(const std::string& name, const std::string& error);
  std::vector<std::shared_ptr<FailureHandler>> failureHandlers_;
  World& world_;
  std::string active_;
  std::string pending_;
  long readyFrame_ = 0;
};

// The scene graph and its life cycle. One function each walks the tree for activation,
// deactivation and destruction, so the order of steps is written once.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running app (the newest one alive), for the game's static services.
  static World* Current();

  // An object in construction: no life-cycle step runs until FinishConstruction.
  GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr, bool rect = false);
  // Ends construction of a tree and runs Awake/OnEnable where it is active.
  void FinishConstruction(GameObject* root);
  // Creates a constructed empty object at once (code-built objects, tests).
  GameObject* Spawn(std::string name, GameObject* parent = nullptr, bool rect = false);

  // Destroy takes effect at the end of the frame; OnDestroy runs then, children first.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // An active object by name, or by a path "A/B/C" matched at its end.
  GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;
  std::vector<GameObject*> FindAll(std::string_view nameOrPath, bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType() const {
    for (T* c : ComponentsOfType<T>())
      if (c->gameObject()->activeInHierarchy()) return c;
    return nullptr;
  }
  // Every component that is a T, in hierarchy order, whether active and enabled or not. The list
  // is kept until the tree or a component list changes, so a look-up each frame costs the
  // matches rather than a walk of the whole scene.
  template <class T>
  std::vector<T*> ComponentsOfType() const {
    static_assert(std::is_base_of_v<Component, T>);
    const auto& matches = Typed(typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    std::vector<T*> out;
    out.reserve(matches.size());
    for (const Ref<Component>& r : matches)
      if (Component* c = r.Get()) out.push_back(static_cast<T*>(c));
    return out;
  }
  // Visits every object (pre-order, roots in order); the visitor must not change the tree.
  void Walk(const std::function<void(GameObject*)>& visit) const;

  SceneManager& sceneManager() { return scenes_; }
  void SetSceneResolver(SceneResolver resolver) { resolver_ = std::move(resolver); }
  // Loads a scene now (start-up, tests): destroys what does not survive and builds the scene.
  void LoadSceneNow(const std::string& name);

  Time& time() { return time_; }
  const Time& time() const { return time_; }

  // Frame steps, called by the app in the frame's order.
  void BeginFrame(float deltaTime);
  void RunStarts();
  void RunUpdates();
  void EndOfFrame();  // destruction, the end-of-frame actions, then a pending scene change
  // Runs `action` at the end of every frame, once the frame's destruction is done and before a
  // pending scene change, until the handle is disposed (bind it with AddTo). An action that
  // throws is logged as an error; the others still run.
  Disposable EveryEndOfFrame(std::function<void()> action);
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();
  // Destroys every object (OnDestroy included), as at the end of a run.
  void DestroyAll();

  // Services of this world (scheduler, tweens, ...), created on first use with World& and kept
  // until the world ends, after its objects. A service that needs more than the world to be built
  // is installed by whoever makes the world; asking for it before that is a logic error.
  template <class S>
  S& Service() {
    auto it = services_.find(typeid(S));
    if (it != services_.end()) return *static_cast<S*>(it->second.get());
    if constexpr (std::is_constructible_v<S, World&>) {
      return Install(std::make_shared<S>(*this));
    } else {
      throw std::logic_error(std::string("world service not installed: ") + typeid(S).name());
    }
  }
  template <class S>
  S& Install(std::shared_ptr<S> service) {
    if (services_.count(typeid(S)))
      throw std::logic_error(std::string("world service installed twice: ") + typeid(S).name());
    S* raw = service.get();
    services_.emplace(typeid(S), std::shared_ptr<void>(std::move(service), raw));
    serviceOrder_.push_back(services_.at(typeid(S)));
    return *raw;
  }
  template <class S>
  S* FindService() const {
    auto it = services_.find(typeid(S));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // Runs one component step; an exception is logged as an error and the frame goes on.
  static void Guard(const Component* c, const char* step, const std::function<void()>& body);

  // Life-cycle walks, used by GameObject and Component when their state changes.
  void Activate(GameObject* object);
  void Deactivate(GameObject* object);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);

 private:
  friend class GameObject;
  friend class Transform;
  void Unload();
  void FlushDestroyed();
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* c);
  void Detach(GameObject* object, std::unique_ptr<GameObject>* out);
  // Every component, as weak references: a step may destroy or add others meanwhile.
  std::vector<Ref<Component>> SnapshotComponents() const;
  // The tree or an object's components changed: the ordered lists below are made anew when
  // next needed.
  void TreeChanged() {
    ordered_.reset();
    typed_.clear();
  }
  const std::vector<Ref<Component>>& Typed(std::type_index type, bool (*matches)(const Component&)) const;
  using ComponentList = std::shared_ptr<const std::vector<Ref<Component>>>;
  // Every component in hierarchy order, and those of them whose Update may do something; kept
  // between frames, so a frame walks the components that run rather than the whole tree.
  const ComponentList& Ordered();
  const ComponentList& Updaters();

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  struct EndOfFrameAction {
    std::function<void()> action;
    bool cancelled = false;
  };
  std::vector<std::shared_ptr<EndOfFrameAction>> endOfFrame_;
  SceneManager scenes_{*this};
  SceneResolver resolver_;
  Time time_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::shared_ptr<void>> serviceOrder_;
  World* previousCurrent_ = nullptr;
  ComponentList ordered_;
  ComponentList updaters_;
  mutable std::unordered_map<std::type_index, std::vector<Ref<Component>>> typed_;  // see ComponentsOfType
  // Components that woke and have not started: Start runs in a frame where one of them can.
  std::vector<Ref<Component>> toStart_;
};

}  // namespace Brennik::Platform
