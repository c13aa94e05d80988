#pragma once
#include <memory>

namespace Brennik::Platform {

// Base of scene objects and components: an instance id unique in the run, and a life token that
// weak references watch.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return instanceId_; }
  // False once the object has been destroyed (at the end of the frame Destroy was called in).
  bool IsAlive() const { return life_ != nullptr; }
  std::weak_ptr<const void> LifeToken() const { return life_; }

 protected:
  void EndLife() { life_.reset(); }

 private:
  int instanceId_;
  std::shared_ptr<const int> life_;
};

}  // namespace Brennik::Platform
