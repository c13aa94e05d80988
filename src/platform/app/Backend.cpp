/*
 * The default for backends that build every frame at once.
 */
#include "platform/app/Backend.h"

#include "platform/render/DrawList.h"

namespace Brennik::Platform {

void Backend::PresentLazily(const std::function<DrawList()>& build) { Present(build()); }

}  // namespace Brennik::Platform
