#pragma once
#include <string>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace Brennik::Scripts::State {

// Base of components whose editor data holds dictionaries and nested lists. Our field lists read
// those directly, so it adds nothing but the name.
class SerializedComponent : public Platform::Component {};

namespace Detail {

// The logged sentence after the type's name when no scene object carries the service.
inline constexpr const char* kNoInstanceSentence = "をアタッチしているGameObjectはありません";

// The shared body of Singleton<T> and SerializedSingleton<T>: one registered instance per T, held
// weakly, so that an instance whose object has been destroyed counts as none.
template <class T, class Base, Platform::LogLevel MissingLevel>
class SingletonOf : public Base {
 public:
  // The registered instance; when there is none, the loaded scenes are searched (and what is found
  // registered). Null, with a logged line, when no active object carries T.
  static T* Instance() {
    if (T* registered = instance.Get()) return registered;
    instance = Search();
    if (!instance) Platform::Debug::Write(MissingLevel, Platform::DemangledName(typeid(T)) + kNoInstanceSentence);
    return instance.Get();
  }
  // The registered instance without searching or logging (for releasing what one holds while the
  // scene is being torn down).
  static T* Registered() { return instance.Get(); }

 protected:
  // Registers this component for the life of its scene; false when another is registered, in
  // which case this component's object is destroyed.
  bool SetSingleton() {
    if (T* registered = instance.Get()) {
      if (registered == Self()) return true;
      this->GetWorld().Destroy(this->gameObject());
      return false;
    }
    instance = Self();
    return true;
  }
  // The same, and this component's object survives scene loads.
  bool SetPersistentSingleton() {
    if (T* registered = instance.Get()) {
      if (registered == Self()) return true;
      this->GetWorld().Destroy(this->gameObject());
      return false;
    }
    Platform::Debug::Log("DontDestroyOnLoad " + this->gameObject()->name());
    this->GetWorld().DontDestroyOnLoad(this->gameObject());
    instance = Self();
    return true;
  }

 private:
  T* Self() { return static_cast<T*>(this); }
  static T* Search() {
    Platform::World* world = Platform::World::Current();
    if (!world) return nullptr;
    T* found = nullptr;
    world->Walk([&](Platform::GameObject* o) {
      if (found || !o->activeInHierarchy() || o->isPendingDestroy()) return;
      found = o->GetComponent<T>();
    });
    return found;
  }
  static inline Platform::Ref<T> instance;
};

}  // namespace Detail

// A global service: a warning when it is missing.
template <class T>
class Singleton : public Detail::SingletonOf<T, Platform::Component, Platform::LogLevel::Warning> {};

// A global service with structured editor data: an error when it is missing.
template <class T>
class SerializedSingleton : public Detail::SingletonOf<T, SerializedComponent, Platform::LogLevel::Error> {};

}  // namespace Brennik::Scripts::State
