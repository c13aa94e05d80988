#pragma once
#include <functional>
#include <memory>

namespace Brennik::Platform {

class GameObject;
class Component;

// A handle that ends a subscription, a timer or a registration. Copies share one release step,
// which runs at most once. Dropping a handle does not dispose it: bind it to an object with AddTo.
class Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> release)
      : state_(std::make_shared<State>(State{std::move(release)})) {}

  void Dispose() const {
    if (!state_ || !state_->release) return;
    auto release = std::move(state_->release);
    state_->release = nullptr;
    release();
  }
  bool IsDisposed() const { return !state_ || !state_->release; }

  // Disposes this handle when the object is destroyed. Returns the handle for chaining.
  const Disposable& AddTo(GameObject& owner) const;
  const Disposable& AddTo(GameObject* owner) const { return AddTo(*owner); }
  const Disposable& AddTo(Component& owner) const;
  const Disposable& AddTo(Component* owner) const { return AddTo(*owner); }

 private:
  struct State {
    std::function<void()> release;
  };
  std::shared_ptr<State> state_;
};

}  // namespace Brennik::Platform
