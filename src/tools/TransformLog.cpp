/*
 * Writes its object's world position and its position relative to the parent to the debug log,
 * four lines per frame: a heading and then the numbers for each.
 */
#include "tools/TransformLog.h"

#include <cstdio>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Brennik::Scripts::Tools {
using namespace Platform;

std::string VectorText(const Vector3& v) {
  char buf[96];
  // snprintf cuts text that would overrun the buffer and still terminates it.
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}

void TransformLog::Update() {
  const auto& name = gameObject()->name();
  Debug::Log("-- " + name + " : transform.position --");
  Debug::Log(VectorText(transform()->position()));
  Debug::Log("-- " + name + " : transform.localPosition --");
  Debug::Log(VectorText(transform()->localPosition));
}

}  // namespace Brennik::Scripts::Tools
