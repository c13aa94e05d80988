/*
 * Loads fixture scenes and templates through the same path as the application and inspects the
 * objects that come out. Loaded joins a registry, a world and the world's Assets, after which a
 * scene can be loaded by name and its objects found by path. The Holder fixture has fields of many
 * kinds and notes what it saw in Awake, which shows that references were set before it. The last
 * tests run CheckAssets on faulty fixture folders and compare the messages, and one also loads
 * such a folder for play.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/app/Application.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/data/Check.h"
#include "platform/data/Instantiate.h"
#include "platform/input/BoxCollider2D.h"
#include "support/LogCapture.h"

using namespace Brennik::Platform;
using DataFixtures::Holder;

namespace {

// The registry is declared before the world and so is destroyed after it; the world's Assets hold
// a pointer to it and must not outlive it.
struct Loaded {
  ComponentRegistry registry;
  World world;
  explicit Loaded(const std::string& folder) {
    Application::RegisterAll(registry, DataFixtures::RegisterFixtureComponents);
    // The service belongs to the world, so a test that asks the world for Assets later gets this
    // one, with its registry and root already set.
    auto& assets = world.Service<Assets>();
    assets.SetRegistry(&registry);
    assets.SetRoot(std::string(MOOCAFE_FIXTURES_DIR) + "/" + folder);
    InstallSceneResolver(world);
  }
};

}  // namespace

TEST(SceneLoading, FieldsOfEveryKindAndReferencesAreSetBeforeAwake) {
  Loaded l("runtime");
  // Loads at once, without a frame, so the objects can be looked up on the next line.
  l.world.LoadSceneNow("Main");
  EXPECT_EQ(l.world.sceneManager().activeSceneName(), "Main");
  GameObject* box = l.world.Find("Box");
  ASSERT_NE(box, nullptr);
  auto* h = box->GetComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->target.Get(), box);
  // Shows that the target was already set when Awake ran. A Holder that has not awoken keeps -1,
  // as the next test shows.
  EXPECT_EQ(h->awokeSeeingTarget, 1);
  EXPECT_EQ(h->count, 7);
  EXPECT_EQ(h->mode, DataFixtures::Mode::Second);
  // 18 is 16 + 2, so more than one flag has to be combined from the data.
  EXPECT_EQ(static_cast<int>(h->flags), 18);
  ASSERT_EQ(h->steps.size(), 1u);
  EXPECT_EQ(h->steps[0].name, "x");
  ASSERT_EQ(h->table.Count(), 2u);
  EXPECT_EQ(h->table.begin()->first, DataFixtures::Mode::First) << "file order is kept";
  // The inner lists keep their places even when empty: the second one must be there with nothing
  // in it.
  ASSERT_EQ(h->nested.size(), 2u);
  EXPECT_EQ(h->nested[0][0].value, 2);
  EXPECT_TRUE(h->nested[1].empty());
  ASSERT_TRUE(h->panel);
  EXPECT_EQ(h->panel->path, "templates/Panel.json");

  auto* col = box->GetComponent<BoxCollider2D>();
  ASSERT_NE(col, nullptr);
  const Rect b = col->WorldBounds();
  // A width of 2 units at 100 pixels a unit stands for a sprite 200 pixels wide.
  EXPECT_FLOAT_EQ(b.width, 2.0f) << "collider takes the sprite's size, 100 px a unit";
  EXPECT_FLOAT_EQ(b.x, 0.0f);
}

TEST(SceneLoading, PlacedTemplateKeepsIdsInsideAndTakesOverrides) {
  Loaded l("runtime");
  l.world.LoadSceneNow("Main");
  // The panel is inactive, so it is found only with the second argument set. The same holds for
  // the button below it.
  GameObject* placed = l.world.Find("Canvas/PlacedPanel", true);
  ASSERT_NE(placed, nullptr);
  EXPECT_FALSE(placed->activeSelf());
  EXPECT_EQ(placed->tag(), "Panel");
  auto* rootHolder = placed->GetComponent<Holder>();
  GameObject* button = l.world.Find("PlacedPanel/Button", true);
  ASSERT_NE(button, nullptr);
  // The template's root points at its child and the child points back, so references must resolve
  // in both directions whatever the order in which the objects are built.
  EXPECT_EQ(rootHolder->target.Get(), button);
  EXPECT_EQ(button->GetComponent<Holder>()->target.Get(), placed);
  EXPECT_EQ(rootHolder->awokeSeeingTarget, -1) << "an inactive object is not awoken";
  GameObject* watcher = l.world.Find("Watcher");
  auto* wh = watcher->GetComponent<Holder>();
  EXPECT_EQ(wh->target.Get(), placed);
  // The data names an object, and the reference becomes the component on it that fits the field's
  // type, here a SpriteRenderer.
  EXPECT_EQ(wh->other.Get(), l.world.Find("Box")->GetComponent<SpriteRenderer>());
  const auto holders = watcher->GetComponents<Holder>();
  ASSERT_EQ(holders.size(), 2u);
  EXPECT_FALSE(holders[1]->enabled()) << "\"enabled\": false in the data";
  // 0 and not -1: Awake did run, although the component is disabled. Being disabled does not hold
  // back Awake, while being on an inactive object does.
  EXPECT_EQ(holders[1]->awokeSeeingTarget, 0) << "a disabled component is still awoken";
  EXPECT_TRUE(holders[0]->enabled());
}

TEST(SceneLoading, InstantiateBuildsFreshInstancesWithTheTemplateName) {
  Loaded l("runtime");
  l.world.LoadSceneNow("Main");
  auto templ = l.world.Service<Assets>().LoadTemplate("templates/Panel.json");
  auto* canvas = l.world.Find("Canvas");
  // The instance is complete when the call returns, Awake included, so it can be examined without
  // running a frame.
  GameObject* a = Instantiate(l.world, templ, canvas->transform());
  GameObject* b = Instantiate(l.world, templ, canvas->transform());
  EXPECT_EQ(a->name(), "Panel");
  EXPECT_NE(a, b);
  EXPECT_EQ(a->GetComponent<Holder>()->awokeSeeingTarget, 1);
  // Each instance must point at its own child. A reference shared between a and b would have the
  // wrong parent here.
  EXPECT_EQ(a->GetComponent<Holder>()->target->parent(), a) << "references stay inside the instance";
  // A new instance goes after the existing children, so b, built last, is the last child.
  EXPECT_EQ(canvas->transform()->GetChild(canvas->transform()->childCount() - 1)->gameObject(), b);
  EXPECT_NE(dynamic_cast<RectTransform*>(a->transform()), nullptr);
}

TEST(SceneLoading, SceneChangeKeepsOnlyObjectsMarkedToSurvive) {
  Loaded l("runtime");
  l.world.LoadSceneNow("Main");
  GameObject* keep = l.world.Spawn("Keeper");
  l.world.DontDestroyOnLoad(keep);
  // The old Box is watched through a Ref, since a raw pointer to it would dangle after the scene
  // change.
  Ref<GameObject> oldBox(l.world.Find("Box"));
  l.world.BeginFrame(1 / 60.f);
  l.world.sceneManager().LoadSceneAsync("Main");
  l.world.EndOfFrame();
  EXPECT_TRUE(oldBox) << "an asynchronous load completes a frame later";
  // The second frame's end makes the change. The old Box goes and the Box found below is a new
  // object of the same name, while the Keeper is carried over.
  l.world.BeginFrame(1 / 60.f);
  l.world.EndOfFrame();
  EXPECT_FALSE(oldBox);
  EXPECT_NE(l.world.Find("Keeper"), nullptr);
  EXPECT_NE(l.world.Find("Box"), nullptr);
}

TEST(SceneLoading, AMissingSceneLeavesTheCurrentOneAndLogsAnError) {
  Brennik::Testing::LogCapture log;
  Loaded l("runtime");
  l.world.LoadSceneNow("Main");
  // The request is made by name, and a frame is then run so that it has been dealt with before the
  // checks.
  l.world.sceneManager().LoadScene("Nowhere");
  l.world.BeginFrame(1 / 60.f);
  l.world.EndOfFrame();
  EXPECT_NE(l.world.Find("Box"), nullptr);
  EXPECT_TRUE(log.Contains("scene \"Nowhere\" not found"));
}

// A template a field names is parsed at its first use, once: a broken one that is never used does
// not stop the scene, using it reports its mistake, and the content check still finds it.
TEST(SceneLoading, TemplatesNamedByFieldsAreParsedWhenFirstUsed) {
  Loaded l("lazy");
  l.world.LoadSceneNow("Start");
  const Template broken = l.world.Find("Opener")->GetComponent<Holder>()->panel;
  const Template good = l.world.Find("User")->GetComponent<Holder>()->panel;
  ASSERT_TRUE(broken && good);
  // The scene has loaded and the fields hold their templates, but neither file has been parsed
  // yet.
  EXPECT_FALSE(broken->parsed());
  EXPECT_FALSE(good->parsed());

  GameObject* a = Instantiate(l.world, good);
  // Kept for comparison: the second build must still have this very file, which shows that it was
  // not parsed again.
  const auto file = good->File();
  EXPECT_TRUE(good->parsed());
  GameObject* b = Instantiate(l.world, good);
  EXPECT_EQ(good->File(), file) << "parsed again";
  EXPECT_NE(a, b);
  EXPECT_EQ(b->name(), "Good");
  EXPECT_EQ(b->GetComponent<Holder>()->count, 3);

  const std::string mistake =
      "templates/Broken.json: object \"Broken/Inner\", component Holder, field \"count\": expected a whole number";
  // A failed parse must not leave the template looking usable, so the second attempt has to give
  // the same error as the first.
  for (int attempt = 0; attempt < 2; ++attempt) {  // the same answer each time
    try {
      Instantiate(l.world, broken);
      FAIL() << "a broken template was built";
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(mistake), std::string::npos) << e.what();
    }
  }
  // The mistake lies in the child "Inner", and the failed attempts must leave no such object
  // behind in the world.
  EXPECT_EQ(l.world.Find("Inner"), nullptr);

  ComponentRegistry registry;
  Application::RegisterAll(registry, DataFixtures::RegisterFixtureComponents);
  const auto report = CheckAssets(std::string(MOOCAFE_FIXTURES_DIR) + "/lazy", registry);
  ASSERT_EQ(report.errors.size(), 1u) << testing::PrintToString(report.errors);
  // Searching backwards from position 0 finds a match only at the start, so this asks whether the
  // error begins with the text.
  EXPECT_EQ(report.errors[0].rfind(mistake, 0), 0u) << report.errors[0];
}

TEST(DataCheck, EveryErrorNamesFileObjectComponentAndField) {
  ComponentRegistry registry;
  Application::RegisterAll(registry, DataFixtures::RegisterFixtureComponents);
  const auto report = CheckAssets(std::string(MOOCAFE_FIXTURES_DIR) + "/broken", registry);
  EXPECT_EQ(report.scenes, 2);
  EXPECT_EQ(report.templates, 1);
  // The misspelt names, such as "vlaue", match mistakes made on purpose in the fixture and must
  // stay as they are. Inside a list the field is given with its index, so steps[1] is the second
  // entry.
  const std::vector<std::string> expected = {
      "scenes/Bad.json: object \"Root/Child\", component Holder, field \"count\": expected a whole number, got a "
      "string",
      "scenes/Bad.json: object \"Root/Child\", component Holder, field \"mode\": \"Third\" is not a member",
      "scenes/Bad.json: object \"Root/Child\", component Holder, field \"target\": reference \"@nobody\" matches no "
      "object of this file",
      "scenes/Bad.json: object \"Root/Child\": component NoSuchComponent: unknown component type",
      "scenes/Bad.json: object \"Root/Child\", component Holder, field \"steps[1].vlaue\": unknown field",
      "scenes/Bad.json: object \"Root/Child\", component SpriteRenderer, field \"sprite\": sprite "
      "\"sprites/missing.svg\" not found",
      "scenes/Bad.json: object \"Root/Child\", component Holder, field \"panel\": \"../../secret.json\" leaves the "
      "assets folder",
      "scenes/Syntax.json: parse error at line 1, column 29",
      "templates/NoHolder.json: object \"Thing\", component Holder, field \"other\": reference \"@t\": object "
      "\"Thing\" has no component of the field's type",
  };
  for (const auto& want : expected) {
    bool found = false;
    // Each wanted text may be found in any of the errors, so their order does not matter.
    for (const auto& e : report.errors) found = found || e.find(want) != std::string::npos;
    EXPECT_TRUE(found) << "missing: " << want;
  }
  // With the search above this rules out extra errors: one too many fails the test even if all the
  // wanted ones are there.
  EXPECT_EQ(report.errors.size(), expected.size());
  for (const auto& e : report.errors) std::cout << "  " << e << "\n";
}

// One misspelt path inside a template that others place and name is one error, at the template's
// own file and field; a placement of a template that does not exist is the placing file's mistake.
TEST(DataCheck, OneMistakeIsOneErrorAtItsOwnFile) {
  ComponentRegistry registry;
  Application::RegisterAll(registry, DataFixtures::RegisterFixtureComponents);
  const auto report = CheckAssets(std::string(MOOCAFE_FIXTURES_DIR) + "/checkonce", registry);
  const std::vector<std::string> expected = {
      "scenes/Main.json: object \"Lost\": field \"template\": template \"templates/Nope.json\" not found",
      "templates/Leaf.json: object \"Leaf\", component SpriteRenderer, field \"sprite\": sprite "
      "\"sprites/leaff.svg\" not found",
  };
  // The lists are compared whole, so the wording, the order and the number of errors all count. A
  // second report of the leaf's mistake, from a file that uses it, would fail here.
  EXPECT_EQ(report.errors, expected);

  // Loading for play stops at the first error, and its message leads from the scene to the mistake.
  Assets assets;
  // These Assets stand alone, without a world, which is enough to load scene data. They get the
  // same folder and registry as the check above.
  assets.SetRoot(std::string(MOOCAFE_FIXTURES_DIR) + "/checkonce");
  assets.SetRegistry(&registry);
  try {
    assets.LoadScene("Main");
    FAIL() << "the scene loaded";
  } catch (const DataError& e) {
    const std::string what = e.what();
    // The message must begin with the scene and the template it places. That object has no name of
    // its own, so the template's path is shown in brackets instead.
    EXPECT_EQ(
        what.rfind("scenes/Main.json: object \"(templates/Mid.json)\": field \"template\": templates/Mid.json", 0), 0u)
        << what;
    // The chain ends in the same text that the check reports for the leaf, so both ways lead to
    // the same file and field.
    EXPECT_NE(what.find(expected[1]), std::string::npos) << what;
  }
}
