#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Brennik::Scripts::Tools {

// Logs where its object is, in the world and in its parent, every frame.
class TransformLog : public Platform::Component {
 public:
  void Update() override;
};

// "(x, y, z)" with two decimals, the text form of a position in the log.
std::string VectorText(const Platform::Vector3& v);

}  // namespace Brennik::Scripts::Tools
