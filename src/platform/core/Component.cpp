/*
 * Links a component to its object and world, and names its type for messages. Enabling is a flag
 * kept here, while the life-cycle work that follows from a change is handed to the world.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Brennik::Platform {

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }
// Needs an owner, unlike transform(), which gives null without one.
World& Component::GetWorld() const { return owner_->world(); }
void Component::Bind(Disposable d) { KeepHandle(bound_, std::move(d)); }

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// typeid on *this gives the derived class, as Component is polymorphic.
std::string Component::typeName() const { return typeName_.empty() ? DemangledName(typeid(*this)) : typeName_; }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before construction ends only the flag is stored, and no life-cycle step runs.
  if (!owner_ || !owner_->constructed_) return;
  if (value)
    owner_->world().EnableComponent(this);
  else
    owner_->world().DisableComponent(this);
}

}  // namespace Brennik::Platform
