/*
 * Numbers objects from one atomic counter, starting at 1, and gives each a life token.
 */
#include "platform/core/Object.h"

#include <atomic>

namespace Brennik::Platform {
namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : instanceId_(g_nextInstanceId++), life_(std::make_shared<const int>(0)) {}
Object::~Object() = default;

}  // namespace Brennik::Platform
