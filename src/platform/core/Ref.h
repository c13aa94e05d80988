#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/core/Object.h"

namespace Brennik::Platform {

// Raised when code uses a reference whose object is gone (or was never set).
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A weak reference to an Object: reads as null once its object has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (p) life_ = static_cast<const Object*>(p)->LifeToken();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = Get();
    if (!p) throw MissingReference("the object of this reference has been destroyed or was never set");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace Brennik::Platform
