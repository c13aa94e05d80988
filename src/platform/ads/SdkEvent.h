#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Brennik::Platform::Ads {

// An SDK event: handlers are added on the main thread and called on whatever thread the SDK
// reports on. Clear() waits for a running dispatch to finish, so once it returns no handler runs
// again: an owner clears its ad's events before it goes away.
template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(Handler handler) {
    std::lock_guard lock(state_->mutex);
    state_->handlers.push_back(std::move(handler));
  }
  SdkEvent& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  void Invoke(Args... args) const {
    std::lock_guard lock(state_->mutex);
    for (auto& h : state_->handlers) h(args...);
  }
  void Clear() {
    std::lock_guard lock(state_->mutex);
    state_->handlers.clear();
  }
  bool HasHandlers() const {
    std::lock_guard lock(state_->mutex);
    return !state_->handlers.empty();
  }

 private:
  struct State {
    // Held while handlers run: a handler must not add to or clear its own event.
    mutable std::mutex mutex;
    std::vector<Handler> handlers;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Brennik::Platform::Ads
