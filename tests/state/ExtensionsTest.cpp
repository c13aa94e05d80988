/*
 * Checks the helpers that change some channels of a colour and that attach callbacks to an
 * object's event trigger. The colour cases run the same table over an Image and a SpriteRenderer,
 * so both overloads must agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/EventTrigger.h"
#include "state/ColorExtensions.h"
#include "state/EventTriggerExtension.h"

namespace Brennik::Scripts::State {
namespace {

using Platform::Color;
using Platform::EventTriggerType;

// An empty optional means the channel keeps its value. In "red and blue", 0.1 and 0.3 become 1 and
// 0, while green 0.2 and alpha 0.4 stay.
struct ColorCase {
  const char* what;
  std::optional<float> r, g, b, a;
  Color expected;
};

TEST(ColorExtensionsTest, OnlyTheGivenChannelsChange) {
  const Color start{0.1f, 0.2f, 0.3f, 0.4f};
  const std::vector<ColorCase> cases{
      {"alpha only", {}, {}, {}, 0.9f, {0.1f, 0.2f, 0.3f, 0.9f}},
      {"red and blue", 1.0f, {}, 0.0f, {}, {1.0f, 0.2f, 0.0f, 0.4f}},
      {"none", {}, {}, {}, {}, start},
      {"all", 0.5f, 0.6f, 0.7f, 0.8f, {0.5f, 0.6f, 0.7f, 0.8f}},
  };
  Platform::World w;
  auto* o = w.Spawn("Thing");
  auto* image = o->AddComponent<Platform::Image>();
  auto* sprite = o->AddComponent<Platform::SpriteRenderer>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both components serve every case, so the colour is reset first; otherwise a channel changed
    // by the previous case would leak into this one.
    image->color = start;
    sprite->color = start;
    // Comparing addresses shows that the call returns the component itself and not a copy, which
    // chaining relies on.
    EXPECT_EQ(&ImageExtension::ChangeColor(*image, c.r, c.g, c.b, c.a), image);
    EXPECT_EQ(&SpriteRendererExtension::ChangeColor(*sprite, c.r, c.g, c.b, c.a), sprite);
    EXPECT_EQ(image->color, c.expected);
    EXPECT_EQ(sprite->color, c.expected);
  }
}

TEST(ColorExtensionsTest, CallsChain) {
  Platform::World w;
  auto* image = w.Spawn("Thing")->AddComponent<Platform::Image>();
  // The inner call sets red to 0 and the outer one alpha to 0.5. Green and blue are never given,
  // so the expected 1s are those of a new Image.
  ImageExtension::ChangeColor(ImageExtension::ChangeColor(*image, 0.0f), std::nullopt, std::nullopt, std::nullopt,
                              0.5f);
  EXPECT_EQ(image->color, (Color{0, 1, 1, 0.5f}));
}

TEST(EventTriggerExtensionTest, EachCallAddsAnEntryRunInOrderOnOneTrigger) {
  Platform::World w;
  auto* o = w.Spawn("Button");
  std::vector<std::string> calls;
  EventTriggerExtension::AddEventListener(*o, EventTriggerType::PointerClick, [&] { calls.push_back("first"); });
  EventTriggerExtension::AddEventListener(*o, EventTriggerType::PointerClick, [&] { calls.push_back("second"); });
  EventTriggerExtension::AddEventListener(*o, EventTriggerType::PointerDown, [&] { calls.push_back("down"); });
  // The first call has to add the trigger and the later ones reuse it: one component holding three
  // entries, even where two share an event type.
  ASSERT_EQ(o->GetComponents<Platform::EventTrigger>().size(), 1u);
  auto* trigger = o->GetComponent<Platform::EventTrigger>();
  EXPECT_EQ(trigger->triggers.size(), 3u);

  trigger->Dispatch(EventTriggerType::PointerClick, {});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  trigger->Dispatch(EventTriggerType::PointerDown, {});
  // Nothing listens for PointerUp, so this dispatch must add nothing to the calls.
  trigger->Dispatch(EventTriggerType::PointerUp, {});
  EXPECT_EQ(calls, std::vector<std::string>{"down"});
}

}  // namespace
}  // namespace Brennik::Scripts::State
