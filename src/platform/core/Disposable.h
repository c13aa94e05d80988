#pragma once
#include <functional>
#include <memory>
#include <vector>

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
  bool IsDisposed() const { return !state_ || !state_->release || (state_->watched && state_->watch.expired()); }

  // Disposes this handle when the owner (an object, or a component alone or with its object) is
  // destroyed. Returns the handle for chaining.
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

// Keeps a handle in an owner's list, dropping now and then the handles whose work has ended, so
// long-lived owners that start many timers do not grow without end.
void KeepHandle(std::vector<Disposable>& handles, Disposable d);
// Disposes every handle of an owner's list (which a release step may add to) and empties it.
void DisposeHandles(std::vector<Disposable>& handles);

}  // namespace Brennik::Platform
