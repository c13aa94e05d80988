/*
 * Runs a World by hand and compares the exact order of life-cycle calls with an expected list.
 * Most tests attach Probe components that write into a vector owned by the test; Frame then takes
 * the world through its phases, and the vector shows which component got which step, and when.
 * Other tests work on the same world without a trace, or read it only in part: they check that a
 * Ref empties on destruction, that look-ups by tag, path and type follow the tree, and how nested
 * transforms combine. The two table-driven tests near the end change one tree step by step, so
 * their rows depend on the rows before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "support/LogCapture.h"

using namespace Brennik::Platform;

namespace {

// Writes each life-cycle step it receives as "name.Step" into a shared trace.
class Probe : public Component {
 public:
  // The label is given apart from the object's name, so two probes on one object can be told
  // apart, as "a" and "a2" are further down.
  explicit Probe(std::vector<std::string>* trace, std::string label) : trace_(trace), label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDestroy() override { Note("OnDestroy"); }
  const std::string& label() const { return label_; }

 private:
  void Note(const char* step) { trace_->push_back(label_ + "." + step); }
  std::vector<std::string>* trace_;
  std::string label_;
};

// One whole frame of a sixtieth of a second. Starts run before updates, so a component that was
// ready before the frame gets both in the same frame. EndOfFrame is last because queued
// destructions and end-of-frame actions run there.
void Frame(World& w) {
  w.BeginFrame(1.0f / 60);
  w.RunStarts();
  w.RunUpdates();
  w.EndOfFrame();
}

}  // namespace

TEST(WorldLifeCycle, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  std::vector<std::string> trace;  // outlives the world, whose end still calls OnDestroy
  World w;
  auto* o = w.Spawn("a");
  o->AddComponent<Probe>(&trace, "a");
  // No frame has run yet: AddComponent itself calls Awake and OnEnable, because a spawned object
  // is already active.
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  Frame(w);
  Frame(w);
  // The second frame adds only an Update, since Start runs once for a component.
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST(WorldLifeCycle, InactiveObjectDefersAwakeUntilActivated) {
  std::vector<std::string> trace;  // outlives the world, whose end still calls OnDestroy
  World w;
  // CreateGameObject holds back Awake until FinishConstruction, which leaves time to switch the
  // parent off first. With Spawn the probe would have awoken inside AddComponent.
  auto* parent = w.CreateGameObject("parent");
  auto* child = w.CreateGameObject("child", parent);
  child->AddComponent<Probe>(&trace, "child");
  // The child's own flag stays on. It is inactive only through its parent, and that alone must
  // hold back Awake, Start and Update.
  parent->SetActive(false);
  w.FinishConstruction(parent);
  Frame(w);
  EXPECT_TRUE(trace.empty());
  parent->SetActive(true);
  // SetActive runs both steps before it returns, without waiting for a frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  Frame(w);
  EXPECT_EQ(trace.back(), "child.Update");
}

TEST(WorldLifeCycle, DisabledComponentStartsWhenFirstEnabled) {
  std::vector<std::string> trace;  // outlives the world, whose end still calls OnDestroy
  World w;
  auto* o = w.Spawn("a");
  auto* p = o->AddComponent<Probe>(&trace, "a");
  p->SetEnabled(false);
  // Being added has already awoken and enabled the component, so the trace is emptied to leave
  // only what happens while it is disabled.
  trace.clear();
  Frame(w);
  EXPECT_TRUE(trace.empty()) << "a disabled component neither starts nor updates";
  p->SetEnabled(true);
  Frame(w);
  // Awake is not repeated, as it ran when the component was added. Start was only put off by the
  // disabling and now comes before the first Update.
  EXPECT_EQ(trace, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST(WorldLifeCycle, DestroyWaitsForEndOfFrameAndGoesChildrenFirst) {
  std::vector<std::string> trace;  // outlives the world, whose end still calls OnDestroy
  World w;
  auto* parent = w.Spawn("parent");
  parent->AddComponent<Probe>(&trace, "parent");
  auto* child = w.Spawn("child", parent);
  child->AddComponent<Probe>(&trace, "child");
  Frame(w);
  trace.clear();
  // Taken while both objects live. After the destruction the raw pointers dangle and must not be
  // used, while the refs can still be asked.
  Ref<GameObject> ref(parent), childRef(child);
  w.Destroy(parent);
  EXPECT_TRUE(ref) << "still alive until the end of the frame";
  // Called without the other phases, so no Update gets between the request and its effect.
  w.EndOfFrame();
  // The child goes through both of its steps before the parent begins, so a parent's OnDisable
  // already runs without its children.
  EXPECT_EQ(trace,
            (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(w.roots().empty());
}

TEST(WorldLifeCycle, ObjectsMadeDuringUpdateStartNextFrame) {
  std::vector<std::string> trace;  // outlives the world, whose end still calls OnDestroy
  World w;
  // Has no constructor for the trace, so the pointer is set after AddComponent. That is early
  // enough, because Update is the first to read it. The done flag limits it to one "late" object
  // over both frames.
  struct Spawner : Component {
    std::vector<std::string>* trace;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      GetWorld().Spawn("late")->AddComponent<Probe>(trace, "late");
    }
  };
  auto* s = w.Spawn("spawner")->AddComponent<Spawner>();
  s->trace = &trace;
  Frame(w);  // the spawner starts, and its first Update makes "late"
  // The new probe is awoken inside the spawner's Update, but the frame under way gives it neither
  // Start nor Update.
  EXPECT_EQ(trace, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  Frame(w);
  EXPECT_EQ(trace, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST(WorldLifeCycle, ThrowingStepIsLoggedAndTheFrameGoesOn) {
  Brennik::Testing::LogCapture log;
  std::vector<std::string> trace;
  World w;
  struct Bad : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  // Spawned first so that it updates first. If its exception ended the walk, "good.Update" would
  // never reach the trace.
  w.Spawn("bad")->AddComponent<Bad>();
  w.Spawn("good")->AddComponent<Probe>(&trace, "good");
  Frame(w);
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_EQ(trace.back(), "good.Update");
}

TEST(Ref, ReadsNullAfterDestructionOfObjectOrComponent) {
  std::vector<std::string> trace;  // outlives the world, whose end still calls OnDestroy
  World w;
  auto* o = w.Spawn("a");
  auto* p = o->AddComponent<Probe>(&trace, "a");
  Ref<Probe> rp(p);
  // A Ref converts to a Ref of a base class, and the converted one must empty together with its
  // source.
  Ref<Component> rc = rp;
  ASSERT_TRUE(rp);
  // Only the component is destroyed. Its object lives on, so it can still be asked for a Probe
  // below.
  w.Destroy(p);
  w.EndOfFrame();
  EXPECT_FALSE(rp);
  EXPECT_FALSE(rc);
  EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
  // Going through an empty Ref throws MissingReference instead of following a null pointer.
  EXPECT_THROW((void)rp->enabled(), MissingReference);
}

TEST(World, InstanceIdsAreUniqueAndTagsFindActiveObjects) {
  World w;
  auto* a = w.Spawn("a");
  auto* b = w.Spawn("b");
  auto* c = w.Spawn("c", b);
  EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
  a->SetTag("MoveButton");
  c->SetTag("MoveButton");
  EXPECT_EQ(w.FindGameObjectsWithTag("MoveButton").size(), 2u);
  // Switching b off hides its child c from the tag look-ups too, though c itself was not touched.
  // Two matches become one, and a is left.
  b->SetActive(false);
  EXPECT_EQ(w.FindWithTag("MoveButton"), a);
  EXPECT_EQ(w.FindGameObjectsWithTag("MoveButton").size(), 1u);
  EXPECT_EQ(w.Find("b/c"), nullptr) << "inactive objects are not found";
  // The second argument lets the look-up include inactive objects.
  EXPECT_EQ(w.Find("b/c", true), c);
}

TEST(Transform, WorldPositionComposesParentsAndSetParentKeepsWorldPosition) {
  World w;
  auto* parent = w.Spawn("p");
  parent->transform()->localPosition = {1, 2, 0};
  parent->transform()->localEulerAngles = {0, 0, 90};
  parent->transform()->localScale = {2, 2, 1};
  auto* child = w.Spawn("c", parent);
  child->transform()->localPosition = {1, 0, 0};
  // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
  // then moved by (1, 2, 0) to (1, 4, 0). Another order of these steps would give another point.
  const Vector3 p = child->transform()->position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  // With true the world placement is kept, so the local values of the new root must take over the
  // old world ones: position (1, 4) and a turn of 90 degrees.
  child->transform()->SetParent(nullptr, true);
  EXPECT_NEAR(child->transform()->localPosition.x, 1, 1e-5);
  EXPECT_NEAR(child->transform()->localPosition.y, 4, 1e-5);
  EXPECT_NEAR(child->transform()->eulerAngles().z, 90, 1e-5);
}

TEST(WorldLifeCycle, EndOfFrameActionsRunAfterDestructionUntilTheirOwnerGoes) {
  std::vector<std::string> trace;
  World w;
  auto* owner = w.Spawn("owner");
  owner->AddComponent<Probe>(&trace, "owner");
  auto* doomed = w.Spawn("doomed");
  doomed->AddComponent<Probe>(&trace, "doomed");
  // AddTo ties the action's life to the owner object. The throwing action sits between two that
  // record, to show that those before and after it still run.
  w.EveryEndOfFrame([&] { trace.push_back("end"); }).AddTo(owner);
  w.EveryEndOfFrame([&] { throw std::runtime_error("disk full"); }).AddTo(owner);
  w.EveryEndOfFrame([&] { trace.push_back("end2"); }).AddTo(owner);
  Brennik::Testing::LogCapture log;
  trace.clear();
  // Asked before the frame, yet "doomed" still gets its Start and Update in it, because
  // destruction waits for the frame's end.
  w.Destroy(doomed);
  Frame(w);
  // Destruction first, so what OnDestroy writes is seen; a failing action stops no other.
  EXPECT_EQ(trace, (std::vector<std::string>{"owner.Start", "doomed.Start", "owner.Update", "doomed.Update",
                                             "doomed.OnDisable", "doomed.OnDestroy", "end", "end2"}));
  EXPECT_TRUE(log.Contains("disk full"));
  trace.clear();
  w.Destroy(owner);
  Frame(w);
  Frame(w);
  // The owner's actions stop with it, already at the end of the frame that destroys it: no "end"
  // follows its OnDestroy, and the second frame adds nothing.
  EXPECT_EQ(trace, (std::vector<std::string>{"owner.Update", "owner.OnDisable", "owner.OnDestroy"}));
}

// The world keeps its walk between frames; every change of the tree must show in the next one.
TEST(WorldLifeCycle, UpdatesFollowTheHierarchyAfterEveryKindOfChange) {
  std::vector<std::string> trace;
  World w;
  auto* a = w.Spawn("a");
  auto* b = w.Spawn("b");
  auto* b1 = w.Spawn("b1", b);
  a->AddComponent<Probe>(&trace, "a");
  b->AddComponent<Component>();  // the empty default Update, skipped from its first frame on
  b1->AddComponent<Probe>(&trace, "b1");
  // Runs one frame and returns the labels that were updated, in order. Entries such as Start are
  // dropped by the suffix test, and the 7 characters of ".Update" are cut off, so "b1.Update"
  // gives "b1".
  auto updates = [&] {
    trace.clear();
    Frame(w);
    std::vector<std::string> out;
    for (auto& t : trace)
      if (t.ends_with(".Update")) out.push_back(t.substr(0, t.size() - 7));
    return out;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(updates(), (Names{"a", "b1"}));
  // Nothing changed since the last call, so this frame must repeat the same order.
  EXPECT_EQ(updates(), (Names{"a", "b1"}));

  struct Step {
    const char* change;
    std::function<void()> apply;
    Names want;
  };
  // Set by the step that adds "a2" and read by the step that destroys it, so those two steps must
  // keep their order.
  Component* late = nullptr;
  // Each row starts from the tree the row before it left. Destroying b, for instance, spares b1
  // only because b1 was moved under a earlier.
  const std::vector<Step> steps = {
      {"a component added to an existing object", [&] { b->AddComponent<Probe>(&trace, "b"); }, {"a", "b", "b1"}},
      {"a new object", [&] { w.Spawn("c")->AddComponent<Probe>(&trace, "c"); }, {"a", "b", "b1", "c"}},
      {"a reorder of roots", [&] { a->transform()->SetAsLastSibling(); }, {"b", "b1", "c", "a"}},
      {"a move under another parent", [&] { b1->transform()->SetParent(a->transform()); }, {"b", "c", "a", "b1"}},
      {"a second component", [&] { late = a->AddComponent<Probe>(&trace, "a2"); }, {"b", "c", "a", "a2", "b1"}},
      {"a destroyed component", [&] { w.Destroy(late); }, {"b", "c", "a", "b1"}},
      {"a destroyed object", [&] { w.Destroy(b); }, {"c", "a", "b1"}},
      {"an object switched off", [&] { a->SetActive(false); }, {"c"}},
      {"and on again", [&] { a->SetActive(true); }, {"c", "a", "b1"}},
  };
  for (const auto& s : steps) {
    s.apply();
    // A destruction happens at the end of the frame it was asked in.
    if (std::string(s.change).starts_with("a destroyed")) updates();
    EXPECT_EQ(updates(), s.want) << s.change;
  }
}

// The typed look-ups are kept between frames too; every change of the tree must show at once.
TEST(World, ComponentsOfTypeFollowEveryChangeOfTheTree) {
  std::vector<std::string> trace;
  World w;
  auto* a = w.Spawn("a");
  auto* b = w.Spawn("b");
  Component* first = a->AddComponent<Probe>(&trace, "a");
  b->AddComponent<Component>();  // not a Probe: never listed
  using Names = std::vector<std::string>;
  auto listed = [&] {
    Names out;
    for (const Probe* p : w.ComponentsOfType<Probe>()) out.push_back(p->label());
    return out;
  };
  // FindObjectOfType gives null when no active object has a Probe, which is shown as "none".
  auto found = [&] {
    const Probe* p = w.FindObjectOfType<Probe>();
    return p ? p->label() : std::string("none");
  };
  EXPECT_EQ(listed(), (Names{"a"}));

  struct Step {
    const char* change;
    std::function<void()> apply;
    Names listed;       // every Probe, active or not
    std::string found;  // the first on an active object
  };
  // Rows build on each other here as well. When a's probe is destroyed, b is still switched off,
  // so "b" and "b1" stay listed but neither is found: b1 is inactive through its parent.
  const std::vector<Step> steps = {
      {"a component added to an existing object", [&] { b->AddComponent<Probe>(&trace, "b"); }, {"a", "b"}, "a"},
      {"a new child", [&] { w.Spawn("b1", b)->AddComponent<Probe>(&trace, "b1"); }, {"a", "b", "b1"}, "a"},
      {"a reorder of roots", [&] { a->transform()->SetAsLastSibling(); }, {"b", "b1", "a"}, "b"},
      {"an object switched off", [&] { b->SetActive(false); }, {"b", "b1", "a"}, "a"},
      {"a destroyed component", [&] { w.Destroy(first); }, {"b", "b1"}, "none"},
      {"and on again", [&] { b->SetActive(true); }, {"b", "b1"}, "b"},
      {"a destroyed object", [&] { w.Destroy(b); }, {}, "none"},
  };
  for (const auto& s : steps) {
    s.apply();
    // One frame is enough here, unlike in the update test, because the look-ups are made after the
    // frame has ended and not during it.
    Frame(w);  // a destruction happens at the end of the frame it was asked in
    EXPECT_EQ(listed(), s.listed) << s.change;
    EXPECT_EQ(found(), s.found) << s.change;
  }
}
