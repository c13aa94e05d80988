#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Brennik::Platform {

// Position, Euler rotation (degrees) and scale relative to the parent. The world is 2D: world
// positions and rotations compose through the z rotation and the x/y scale of the parents.
class Transform : public Component {
 public:
  Vector3 localPosition{};
  Vector3 localEulerAngles{};
  Vector3 localScale{1, 1, 1};

  Vector3 position() const;
  void SetPosition(Vector3 world);
  // World Euler angles: the sum of the z rotations up the parents (x and y kept local).
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 world);
  Vector3 lossyScale() const;

  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();
  void SetSiblingIndex(int index);
  // A direct child by name, or a path "A/B" below this transform; inactive children included.
  Transform* Find(std::string_view path) const;
  Transform* root() const;
  bool IsChildOf(const Transform* ancestor) const;
};

}  // namespace Brennik::Platform
