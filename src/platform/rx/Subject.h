#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Disposable.h"

namespace Brennik::Platform::Rx {

struct Unit {};

// An event stream: OnNext calls the subscribers that stood when it began, in subscription order,
// skipping those disposed meanwhile. Main thread only.
template <class T>
class Subject {
 public:
  using Handler = std::function<void(const T&)>;

  Disposable Subscribe(Handler handler) {
    auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
    entries_->push_back(entry);
    std::weak_ptr<std::vector<std::shared_ptr<Entry>>> list = entries_;
    return Disposable([list, entry] {
      entry->alive = false;
      if (auto l = list.lock()) std::erase(*l, entry);
    });
  }
  void OnNext(const T& value) {
    auto snapshot = *entries_;
    for (auto& e : snapshot)
      if (e->alive) e->handler(value);
  }
  bool HasObservers() const { return !entries_->empty(); }

 private:
  struct Entry {
    Handler handler;
    bool alive;
  };
  std::shared_ptr<std::vector<std::shared_ptr<Entry>>> entries_ =
      std::make_shared<std::vector<std::shared_ptr<Entry>>>();
};

// A valueless stream.
class Signal {
 public:
  Disposable Subscribe(std::function<void()> handler) {
    return subject_.Subscribe([h = std::move(handler)](const Unit&) { h(); });
  }
  void OnNext() { subject_.OnNext(Unit{}); }
  bool HasObservers() const { return subject_.HasObservers(); }

 private:
  Subject<Unit> subject_;
};

}  // namespace Brennik::Platform::Rx
