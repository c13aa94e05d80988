#include <gtest/gtest.h>

#include "platform/core/World.h"

using namespace Brennik::Platform;

TEST(World, Compiles) {
  World w;
  auto* o = w.Spawn("a");
  EXPECT_EQ(o->name(), "a");
}
