#include "platform/core/Disposable.h"

#include "platform/core/GameObject.h"

namespace Brennik::Platform {

const Disposable& Disposable::AddTo(GameObject& owner) const {
  owner.Bind(*this);
  return *this;
}

const Disposable& Disposable::AddTo(Component& owner) const {
  owner.gameObject()->Bind(*this);
  return *this;
}

}  // namespace Brennik::Platform
