/*
 * Ties handles to their owners and manages the owners' handle lists.
 */
#include "platform/core/Disposable.h"

#include "platform/core/GameObject.h"

namespace Brennik::Platform {

const Disposable& Disposable::AddTo(GameObject& owner) const {
  owner.Bind(*this);
  return *this;
}

const Disposable& Disposable::AddTo(Component& owner) const {
  owner.Bind(*this);
  return *this;
}

void KeepHandle(std::vector<Disposable>& handles, Disposable d) {
  // True at 64, 128, 256 and so on, so sweeps grow rarer as the list grows.
  if (handles.size() >= 64 && (handles.size() & (handles.size() - 1)) == 0)
    std::erase_if(handles, [](const Disposable& h) { return h.IsDisposed(); });
  handles.push_back(std::move(d));
}

void DisposeHandles(std::vector<Disposable>& handles) {
  // Looping over a separate list lets a release step add to the original without invalidating the
  // iteration.
  auto taken = std::move(handles);
  handles.clear();
  for (auto& d : taken) d.Dispose();
}

}  // namespace Brennik::Platform
