/*
 * Converts between local and world placement and edits the object tree that the transforms hang
 * on. A transform stores only local values; its parent and children are looked up through its
 * GameObject, so world values are worked out on each call by climbing the parents. Tree edits move
 * the owning unique_ptr between child lists or the world's roots, and tell the World so that its
 * cached component lists are rebuilt.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Brennik::Platform {

Transform* Transform::parent() const {
  auto* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale;
  for (auto* p = parent(); p; p = p->parent()) s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
  return s;
}

// Scales the local offset by the parent's world scale, turns it by the parent's world z rotation,
// then adds the parent's position. With an unrotated parent at x 10 and scale 2, local x 3 gives
// world x 16.
Vector3 Transform::position() const {
  const Transform* p = parent();
  if (!p) return localPosition;
  const Vector3 ps = p->lossyScale();
  const Vector2 scaled{localPosition.x * ps.x, localPosition.y * ps.y};
  const Vector2 rotated = Rotate(scaled, p->eulerAngles().z);
  const Vector3 pp = p->position();
  return {pp.x + rotated.x, pp.y + rotated.y, pp.z + localPosition.z * ps.z};
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  if (!p) {
    localPosition = world;
    return;
  }
  // The steps of position() undone in reverse: subtract the parent's position, unrotate, then
  // divide by scale. World x 16 under an unrotated parent at x 10 with scale 2 gives local x 3.
  const Vector3 pp = p->position();
  const Vector3 ps = p->lossyScale();
  const Vector2 unrotated = Rotate({world.x - pp.x, world.y - pp.y}, -p->eulerAngles().z);
  // A parent scale of zero on an axis has no inverse, so that local coordinate becomes 0 instead
  // of infinity or NaN.
  localPosition = {ps.x != 0 ? unrotated.x / ps.x : 0, ps.y != 0 ? unrotated.y / ps.y : 0,
                   ps.z != 0 ? (world.z - pp.z) / ps.z : 0};
}

Vector3 Transform::eulerAngles() const {
  Vector3 e = localEulerAngles;
  for (auto* p = parent(); p; p = p->parent()) e.z += p->localEulerAngles.z;
  return e;
}

void Transform::SetEulerAngles(Vector3 world) {
  float parentZ = 0;
  for (auto* p = parent(); p; p = p->parent()) parentZ += p->localEulerAngles.z;
  localEulerAngles = {world.x, world.y, world.z - parentZ};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* self = gameObject();
  World& w = self->world();
  if (newParent && (newParent == this || newParent->IsChildOf(this)))
    throw std::invalid_argument("cannot make an object a child of itself or of its descendants");
  // The world pose and active state must be read before Detach, since they depend on the old
  // parent.
  const Vector3 worldPos = position();
  const Vector3 worldRot = eulerAngles();
  const bool wasActive = self->activeInHierarchy();
  std::unique_ptr<GameObject> owned;
  // Detach hands ownership over here; without the out pointer, erasing the list entry would delete
  // the object.
  w.Detach(self, &owned);
  if (newParent) {
    self->parent_ = newParent->gameObject();
    newParent->gameObject()->children_.push_back(std::move(owned));
  } else {
    self->parent_ = nullptr;
    w.roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetEulerAngles(worldRot);
  }
  // An object still in construction gets no life-cycle steps here; FinishConstruction activates it
  // later.
  if (!self->constructed_) return;
  const bool nowActive = self->activeInHierarchy();
  if (nowActive && !wasActive) w.Activate(self);
  if (!nowActive && wasActive) w.Deactivate(self);
}

namespace {
std::vector<std::unique_ptr<GameObject>>& Siblings(GameObject* o, World& w) {
  return o->parent() ? const_cast<std::vector<std::unique_ptr<GameObject>>&>(o->parent()->children())
                     : const_cast<std::vector<std::unique_ptr<GameObject>>&>(w.roots());
}
}  // namespace

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& c = gameObject()->children();
  if (index < 0 || index >= static_cast<int>(c.size())) throw std::out_of_range("transform child out of bounds");
  return c[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
  auto& s = Siblings(gameObject(), gameObject()->world());
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == gameObject()) return static_cast<int>(i);
  return -1;
}

// The index is the final position, as the object is taken out before it is put back: in A, B, C,
// D, moving A to 2 leaves B, C, D, and inserting at 2 gives B, C, A, D.
void Transform::SetSiblingIndex(int index) {
  auto& s = Siblings(gameObject(), gameObject()->world());
  const int from = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
  auto owned = std::move(s[static_cast<size_t>(from)]);
  s.erase(s.begin() + from);
  s.insert(s.begin() + index, std::move(owned));
  gameObject()->world().TreeChanged();
}

// The huge index is clamped to the last position, such as 3 among four siblings.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (auto& c : gameObject()->children()) {
    if (c->name() != head) continue;
    if (slash == std::string_view::npos) return c->transform();
    // Siblings may share a name: for "A/B", when the first A has no B, the search goes on to the
    // next A.
    if (auto* t = c->transform()->Find(path.substr(slash + 1))) return t;
  }
  return nullptr;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

}  // namespace Brennik::Platform
