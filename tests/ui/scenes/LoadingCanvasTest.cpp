/*
 * Puts the loading cover over a running title scene and checks two rules: its picture switches
 * every half second, and of two covers alive together the first one survives.
 */
#include <gtest/gtest.h>

#include "FlowHarness.h"
#include "platform/render/Image.h"

using namespace Brennik;
using namespace Brennik::Testing;

namespace {

std::string SpriteOf(Harness& h, const std::string& name) {
  auto* image = h.world().Find(name, true)->GetComponent<Platform::Image>();
  return image->sprite ? image->sprite->path : "none";
}

TEST(LoadingCowAnim, AlternatesEvery500MsStartingWithTheSecondPicture) {
  Harness h{FlowOptions()};
  h.LoadScene("Title");
  h.Step();  // the title has started and looked for a cover to take away
  h.Instantiate("templates/LoadingCanvas.json");
  h.Step();
  EXPECT_EQ(SpriteOf(h, "Cow"), "sprites/cow1.svg") << "the editor's picture until the first tick";
  std::vector<std::string> seen;
  // The samples fall about 0.5, 1, 1.5 and 2 seconds after the first frame, one switch apart, so
  // the pictures must read cow2, cow1, cow2, cow1.
  for (int i = 0; i < 4; ++i) {
    h.Wait(0.5);
    seen.push_back(SpriteOf(h, "Cow"));
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"sprites/cow2.svg", "sprites/cow1.svg", "sprites/cow2.svg", "sprites/cow1.svg"}));
}

TEST(LoadingPanel, ASecondCoverAliveAtTheSameTimeRemovesItself) {
  Harness h{FlowOptions()};
  h.LoadScene("Title");
  h.Step();  // the title has started and looked for a cover to take away
  auto* first = h.Instantiate("templates/LoadingCanvas.json");
  h.Step();
  h.Instantiate("templates/LoadingCanvas.json");
  h.Step(2);
  auto covers = h.world().FindGameObjectsWithTag("LoadingPanel");
  // Fatal, because the next line reads the first element.
  ASSERT_EQ(covers.size(), 1u);
  EXPECT_EQ(covers[0], first);
  EXPECT_TRUE(first->dontDestroyOnLoad());
}

}  // namespace
