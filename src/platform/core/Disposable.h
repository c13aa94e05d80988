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
      : state_(std::make_shared<State>(State{std::move(release), {}, false})) {}
  // A handle whose work ends by itself when `watch` expires (a timer that fired, a stream that
  // ended): it then counts as disposed, so owners can drop it.
  Disposable(std::function<void()> release, std::weak_ptr<const void> watch)
      : state_(std::make_shared<State>(State{std::move(release), std::move(watch), true})) {}

  void Dispose() const {
    if (!state_ || !state_->release) return;
    auto release = std::move(state_->release);
    state_->release = nullptr;
    release();
  }
  bool IsDisposed() const {
    return !state_ || !state_->release || (state_->watched && state_->watch.expired());
  }

  // Disposes this handle when the object is destroyed. Returns the handle for chaining.
  const Disposable& AddTo(GameObject& owner) const;
  const Disposable& AddTo(GameObject* owner) const { return AddTo(*owner); }
  const Disposable& AddTo(Component& owner) const;
  const Disposable& AddTo(Component* owner) const { return AddTo(*owner); }

 private:
  struct State {
    std::function<void()> release;
    std::weak_ptr<const void> watch;
    bool watched;
  };
  std::shared_ptr<State> state_;
};

}  // namespace Brennik::Platform
