#include <gtest/gtest.h>

#include "platform/core/Needs.h"
#include "platform/core/World.h"

namespace Brennik::Platform {
namespace {

class Lamp : public Component {};

// Every "this object needs X" error begins the same way: the component's name (the registered one,
// else the class without namespaces), the object's path, then what is missing.
TEST(Needs, ErrorsNameComponentObjectAndWhatIsMissing) {
  World world;
  GameObject* room = world.Spawn("Room");
  auto* lamp = world.Spawn("Lamp", room)->AddComponent<Lamp>();
  EXPECT_EQ(NeedsMessage(*lamp, "_bulb is not set"), "Lamp on \"Room/Lamp\": _bulb is not set");
  lamp->SetTypeName("DeskLamp");
  try {
    ThrowNeeds(*lamp, "needs a Light on the same object");
    FAIL() << "nothing thrown";
  } catch (const MissingReference& e) {
    EXPECT_STREQ(e.what(), "DeskLamp on \"Room/Lamp\": needs a Light on the same object");
  }
}

}  // namespace
}  // namespace Brennik::Platform
