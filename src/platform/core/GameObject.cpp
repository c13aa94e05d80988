/*
 * Builds scene nodes and turns changes of their active flag and components into calls on the
 * world. Whether a node is active is worked out from its ancestors on demand, so no cached state
 * has to be kept in step.
 */
#include "platform/core/GameObject.h"

#include "platform/core/RectTransform.h"
#include "platform/core/World.h"

namespace Brennik::Platform {

GameObject::GameObject(World& world, std::string name, bool rect) : world_(&world), name_(std::move(name)) {
  std::unique_ptr<Transform> t;
  if (rect)
    t = std::make_unique<RectTransform>();
  else
    t = std::make_unique<Transform>();
  // Wired by hand, not through AddComponent, so constructing an object does not notify the world.
  t->owner_ = this;
  t->typeName_ = rect ? "RectTransform" : "Transform";
  // A non-owning pointer; components_ owns the transform as its first entry.
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = value;
  // Under an inactive parent the flag changes nothing effective yet, so the world is not called.
  if (!constructed_ || !parentActive) return;
  if (value)
    world_->Activate(this);
  else
    world_->Deactivate(this);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

void GameObject::Bind(Disposable d) { KeepHandle(bound_, std::move(d)); }

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner must be set before EnableComponent, as life-cycle steps may reach for the object or
  // world.
  raw->owner_ = this;
  components_.push_back(std::move(component));
  world_->TreeChanged();
  if (constructed_ && activeInHierarchy()) world_->EnableComponent(raw);
  return raw;
}

}  // namespace Brennik::Platform
