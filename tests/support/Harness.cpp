/*
 * Drives a whole Application without a screen for tests. It builds a headless backend and an app
 * over a data folder of its own, switches the backend to a manual clock, and advances time only
 * when a test asks for frames. Input is injected into the backend and takes effect in the frame
 * that follows, so the tap, press and release helpers each run one frame after it, as do pause and
 * resume.
 */
#include "support/Harness.h"

#include <unistd.h>

#include <atomic>
#include <optional>

#include "platform/app/Application.h"
#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/data/Instantiate.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "platform/input/EventSystem.h"
#include "platform/input/ScreenPoint.h"
#include "platform/render/Layout.h"
#include "platform/save/KeyValueStore.h"

namespace Brennik::Testing {
using namespace Platform;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// The screen point of an object, as the play script finds it; nullopt for none.
std::optional<Vector2> PointOf(const GameObject* o) {
  if (!o) return std::nullopt;
  return Layout::ScreenPoint(*o);
}

std::filesystem::path FreshDataPath() {
  // The process id keeps test programs that run at the same time apart, and the counter does so
  // for harnesses within one program.
  static std::atomic<int> counter{0};
  auto p = std::filesystem::temp_directory_path() /
           ("moocafe-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}
}  // namespace

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options o) : dataPath_(FreshDataPath()) {
  backend_ = std::make_unique<HeadlessBackend>(o.screen);
  backend_->SetAssetsRoot(o.assets);
  AppOptions ao;
  ao.assets = o.assets;
  ao.dataPath = dataPath_;
  // Without a store of its own a test gets one in memory. Passing the same store to a second
  // harness lets that one read what the first saved.
  ao.store = o.store ? o.store : NewMemoryStore();
  ao.registerComponents = o.registerComponents;
  ao.settingsOverride = nlohmann::ordered_json::parse(o.settingsJson);
  app_ = std::make_unique<Application>(*backend_, std::move(ao));
  backend_->UseManualClock();
  app_->StartEmpty();
}

Harness::~Harness() {
  // The app was built on a reference to the backend, so it has to go first.
  app_.reset();
  backend_.reset();
  std::error_code ec;
  // The error code overload is used because an exception leaving a destructor would end the
  // program.
  std::filesystem::remove_all(dataPath_, ec);
}

Application& Harness::app() { return *app_; }
World& Harness::world() { return app_->world(); }
KeyValueStore& Harness::store() { return app_->store(); }
HeadlessBackend& Harness::backend() { return *backend_; }
// The cast is to a reference, so a device of another type raises std::bad_cast instead of giving
// null.
RecordingAudioDevice& Harness::audio() { return dynamic_cast<RecordingAudioDevice&>(backend_->Audio()); }

void Harness::LoadScene(const std::string& name) {
  world().Service<Assets>().LoadScene(name);  // throws a DataError for a broken scene
  world().LoadSceneNow(name);
}

GameObject* Harness::Instantiate(const std::string& path, Transform* parent) {
  return Platform::Instantiate(world(), world().Service<Assets>().LoadTemplate(path), parent);
}

void Harness::Step(int frames) {
  // Stops early once the app is quitting, so fewer frames than asked for may run.
  for (int i = 0; i < frames && !app_->quitting(); ++i) {
    backend_->AdvanceClock(kFrame);
    app_->Frame();
  }
}

// Rounds to the nearest whole frame but runs at least one: 0.5 s gives 30 frames, and 0.02 s,
// which is 1.2 frames, gives 1.
void Harness::Wait(double seconds) { Step(std::max(1, static_cast<int>(std::llround(seconds / kFrame)))); }

bool Harness::InputOpen() const { return EventSystem::AnyActive(app_->world()); }

bool Harness::WaitInput(double limit) {
  // At least one frame, as the play script's wait-input does.
  const int maxFrames = std::max(1, static_cast<int>(std::llround(limit / kFrame)));
  for (int i = 0; i < maxFrames; ++i) {
    Step(1);
    if (InputOpen()) return true;
  }
  return InputOpen();
}

GameObject* Harness::Find(const std::string& name) const { return app_->world().Find(name); }

bool Harness::TapAt(Vector2 p) {
  // Down and up are both queued before the one frame runs. The result true means only that they
  // were sent, not that an object reacted.
  backend_->Inject({PlatformEvent::Type::PointerDown, p});
  backend_->Inject({PlatformEvent::Type::PointerUp, p});
  Step(1);
  return true;
}

bool Harness::Tap(GameObject* o) {
  auto p = PointOf(o);
  // A null object or one without a screen point gives false, and in that case no frame runs.
  return p && TapAt(*p);
}

bool Harness::Tap(const std::string& name) { return Tap(Find(name)); }

namespace {
// Only the down or only the up of a pointer at a named object, then a frame.
bool PointerAt(Harness& h, const std::string& name, PlatformEvent::Type type) {
  auto p = PointOf(h.Find(name));
  if (!p) return false;
  h.backend().Inject({type, *p});
  h.Step(1);
  return true;
}
}  // namespace

bool Harness::Press(const std::string& name) { return PointerAt(*this, name, PlatformEvent::Type::PointerDown); }
bool Harness::Release(const std::string& name) { return PointerAt(*this, name, PlatformEvent::Type::PointerUp); }

void Harness::Pause() {
  app_->Pause();
  Step(1);
}

void Harness::Resume() {
  app_->Resume();
  Step(1);
}

// An empty name restarts into the app's own start scene. Pointers to objects of the earlier run
// must not be used afterwards.
void Harness::Restart(const std::string& scene) { app_->Restart(scene.empty() ? app_->startScene() : scene); }

}  // namespace Brennik::Testing
