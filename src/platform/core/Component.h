#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Disposable.h"
#include "platform/core/Object.h"

namespace Brennik::Platform {

class GameObject;
class Transform;
class World;

// "Brennik::Scripts::State::StateManager" for that type.
std::string DemangledName(const std::type_info& type);

// A behaviour attached to a GameObject. The world calls the life-cycle steps, always from one
// place (World), never from another component:
//   Awake when created in an active hierarchy (else at first activation), OnEnable/OnDisable,
//   Start once before the first Update, Update each frame, OnDestroy, and the application events.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  World& GetWorld() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Disposed when this component is destroyed, alone or with its object (its timers and
  // subscriptions, whose actions usually point at it).
  void Bind(Disposable d);

  // The registered type name, or the C++ type's name for components added by code.
  std::string typeName() const;
  void SetTypeName(std::string name) { typeName_ = std::move(name); }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The world stops calling an Update that was never overridden (see World::RunUpdates).
  virtual void Update() { updateIsEmpty_ = true; }
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  std::string typeName_;
  std::vector<Disposable> bound_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool pendingDestroy_ = false;
  bool updateIsEmpty_ = false;
};

}  // namespace Brennik::Platform
