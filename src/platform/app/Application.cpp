/*
 * Builds a world around a backend, drives it frame by frame and tears it down. The constructor
 * gathers what outlives a world: the registry, the merged settings, the start scene and the save
 * store. Start or StartEmpty creates the world from these. Frame then copies the backend's clock,
 * screen and events into the world's services before components, timers and tweens run, and ends
 * by offering a draw list. That list may be built later, so Pause, Resume, Quit and EndWorld call
 * FreezeFrame before they touch the world.
 */
#include "platform/app/Application.h"

#include <algorithm>

#include "platform/ads/AdNetwork.h"
#include "platform/app/AppContext.h"
#include "platform/app/Backend.h"
#include "platform/app/Language.h"
#include "platform/app/PlatformComponents.h"
#include "platform/app/SaveNotice.h"
#include "platform/app/Settings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/data/Assets.h"
#include "platform/data/DataError.h"
#include "platform/data/Instantiate.h"
#include "platform/data/TextTables.h"
#include "platform/input/PointerInput.h"
#include "platform/render/DrawList.h"
#include "platform/render/PictureWarmup.h"
#include "platform/render/Screen.h"
#include "platform/rx/MainThreadQueue.h"
#include "platform/rx/Scheduler.h"
#include "platform/save/KeyValueStore.h"
#include "platform/tween/Sequence.h"

namespace Brennik::Platform {

void Application::RegisterAll(ComponentRegistry& registry, const std::function<void(ComponentRegistry&)>& game) {
  RegisterPlatformComponents(registry);
  if (game) game(registry);
}

Application::Application(Backend& backend, AppOptions options) : backend_(backend), options_(std::move(options)) {
  RegisterAll(registry_, options_.registerComponents);

  // Three layers are merged in order: the defaults, the optional settings file, then the override
  // given in code. A missing defaults file counts as an empty object.
  const auto defaults = options_.assets / "settings.json";
  settings_ = std::filesystem::exists(defaults) ? ReadSettingsFile(defaults) : nlohmann::ordered_json::object();
  if (!options_.settingsFile.empty()) MergeSettings(settings_, ReadSettingsFile(options_.settingsFile));
  MergeSettings(settings_, options_.settingsOverride);

  startScene_ = options_.scene;
  if (startScene_.empty()) {
    const auto* v = FindSetting(settings_, "startScene", SettingKind::String);
    startScene_ = v ? v->get<std::string>() : "Title";
  }
  // Opened once here and not per world, so the store stays the same through a Restart.
  store_ = options_.store ? options_.store : OpenSqliteStore(options_.dataPath);
}

Application::~Application() { EndWorld(); }

World& Application::world() {
  if (!world_) throw std::logic_error("the application has not started");
  return *world_;
}

KeyValueStore& Application::store() { return *store_; }

void Application::CreateWorld() {
  backend_.FreezeFrame();  // a frame left to build must not outlive the world it reads
  world_ = std::make_unique<World>();
  World& w = *world_;
  auto& assets = w.Service<Assets>();
  // The world gets only the address of the registry. The destructor calls EndWorld, so the world
  // is gone before registry_ is.
  assets.SetRegistry(&registry_);
  assets.SetRoot(options_.assets);
  InstallSceneResolver(w);
  w.Service<SaveStore>().store = store_;
  auto& texts = w.Service<TextTables>();
  texts.Load(options_.assets / "text");
  // The tables must be loaded by now, because a language is accepted only if it has one.
  texts.SetLanguage(StartLanguage(*store_, settings_, backend_.PreferredLocales(), texts));
  w.Service<AudioOutput>().device = &backend_.Audio();
  w.Service<Rx::MainThreadQueue>();
  w.Service<Rx::Scheduler>();
  w.Service<Tween::TweenEngine>();
  w.Service<PointerInput>();
  w.Service<PictureWarmup>().SetPreparer([this] { return backend_.Pictures(); });
  auto& ctx = w.Service<AppContext>();
  ctx.settings = settings_;
  ctx.persistentDataPath = options_.dataPath;
  ctx.isHeadless = backend_.headless();
  ctx.openUrl = [this](const std::string& url) { return backend_.OpenURL(url); };
  ctx.captureScreenshot = [this](const std::filesystem::path& file) { return backend_.SaveScreenshot(file); };
  // Only an explicit false switches the network off; a missing or non-boolean value leaves it
  // reachable.
  if (settings_.contains("internetReachable") && settings_["internetReachable"].is_boolean() &&
      !settings_["internetReachable"].get<bool>())
    ctx.internetReachability = NetworkReachability::NotReachable;
  auto& screen = w.Service<Screen>();
  const auto size = backend_.ScreenSize();
  screen.width = size.x;
  screen.height = size.y;
  screen.safeArea = backend_.SafeArea();
  // Must come after ctx has its settings, which InstallAdNetwork reads at once.
  InstallAdNetwork(w, ctx);
  // Without this the first Frame would take all the time since the previous reading, or since the
  // clock's zero on a first start, as its dt.
  lastTime_ = backend_.Now();
}

void Application::InstallAdNetwork(World& w, const AppContext& ctx) {
  Ads::AdNetworkOptions ads;
  const bool scripted = backend_.manualClock();
  // A scripted run defaults to no delay, so its answers do not depend on real time. A number in
  // the settings wins in both cases.
  ads.delaySeconds = ctx.SettingNumber("ads.simulatedDelaySeconds", scripted ? 0 : 0.5);
  ads.fill = ctx.SettingBool("ads.simulatedFill", true);
  const double countdown = ctx.SettingNumber("ads.simulatedCountdownSeconds", 5);
  // Clamped before the cast, so the value always fits an int: -3 gives 0, 5.9 gives 5 and 10000
  // gives 3600.
  ads.countdownSeconds = static_cast<int>(std::clamp(countdown, 0.0, 3600.0));
  ads.pausesApp = ctx.SettingBool("ads.simulatedPausesApp", true);
  // Under a play script, the script says when an advert is watched.
  ads.autoEarn = !scripted;
  // Holds ctx by reference, so each call sees the reachability of that moment. ctx is a service of
  // the same world the network is installed in.
  ads.reachable = [&ctx] { return ctx.internetReachability != NetworkReachability::NotReachable; };
  auto network = options_.adNetwork ? options_.adNetwork() : nullptr;
  w.Install(std::make_shared<Ads::AdNetwork>(w, std::move(network), std::move(ads)));
}

void Application::Start() {
  // After a Restart this is still true from Quit, and Frame would return at once.
  quit_ = false;
  CreateWorld();
  // Read the start scene before building it, so a broken scene is reported, not half-built.
  world_->Service<Assets>().LoadScene(startScene_);
  world_->LoadSceneNow(startScene_);
  NoticeIfSavesFail();
}

void Application::StartEmpty() {
  quit_ = false;
  CreateWorld();
  NoticeIfSavesFail();
}

void Application::NoticeIfSavesFail() {
  // Once a run: the player is told when the game starts, not by every save failing later.
  if (saveNoticeShown_ || store_->CanSave()) return;
  // The flag belongs to the application, not the world, so a Restart does not show the notice
  // again.
  saveNoticeShown_ = true;
  ShowSaveNotice(*world_);
}

void Application::Frame() {
  if (!world_ || quit_) return;
  World& w = *world_;
  const double now = backend_.Now();
  // A clock that steps back gives 0 and not a negative time: now 4.0 after lastTime_ 4.5 makes dt
  // 0.
  const float dt = static_cast<float>(std::max(0.0, now - lastTime_));
  lastTime_ = now;
  w.BeginFrame(dt);

  auto& screen = w.Service<Screen>();
  const auto size = backend_.ScreenSize();
  screen.width = size.x;
  screen.height = size.y;
  screen.safeArea = backend_.SafeArea();

  w.Service<Rx::MainThreadQueue>().Drain();

  auto& ctx = w.Service<AppContext>();
  // Emptied before polling, or a key from the last frame would count as pressed again in this one.
  ctx.keysDown.clear();
  ctx.pointerPresses.clear();
  auto& pointer = w.Service<PointerInput>();
  for (const auto& e : backend_.PollEvents()) {
    switch (e.type) {
      case PlatformEvent::Type::PointerDown:
        ctx.pointerPresses.push_back({true, e.position.x, e.position.y});
        pointer.PointerDown(e.position);
        break;
      case PlatformEvent::Type::PointerUp:
        ctx.pointerPresses.push_back({false, e.position.x, e.position.y});
        pointer.PointerUp(e.position);
        break;
      case PlatformEvent::Type::PointerMove: break;
      case PlatformEvent::Type::KeyDown: ctx.keysDown.insert(e.key); break;
      case PlatformEvent::Type::Pause: Pause(); break;
      case PlatformEvent::Type::Resume: Resume(); break;
      // Leaves the frame at once: later events are dropped, and nothing is updated or drawn after
      // components were told of the quit.
      case PlatformEvent::Type::Quit: Quit(); return;
      // The size is read from the backend in every frame, so the event needs no work of its own.
      case PlatformEvent::Type::Resize: break;
    }
  }
  // Quit may also have been called from a queued job or an event handler, which does not pass
  // through the Quit case above.
  if (quit_) return;

  // Before the starts: what a room entered in this frame asks for is worked on from the next.
  w.Service<PictureWarmup>().Update();
  w.RunStarts();
  w.RunUpdates();
  w.Service<Rx::Scheduler>().Advance();
  w.Service<Tween::TweenEngine>().Advance(dt);
  w.EndOfFrame();
  backend_.PresentLazily([&w] { return BuildDrawList(w); });
}

// Needs a started world: without one Frame returns before it polls, so no Quit event could end the
// loop.
void Application::Run() {
  while (!quit_) {
    backend_.WaitForFrame();
    Frame();
  }
}

// Repeated pauses make one broadcast. The flag is set before the broadcast, so a handler that
// calls Pause again returns at the guard.
void Application::Pause() {
  if (!world_ || paused_) return;
  backend_.FreezeFrame();
  paused_ = true;
  world_->BroadcastApplicationPause(true);
}

void Application::Resume() {
  if (!world_ || !paused_) return;
  backend_.FreezeFrame();
  paused_ = false;
  world_->BroadcastApplicationPause(false);
}

// Components are told once, and the world stays alive afterwards; EndWorld is what destroys it.
void Application::Quit() {
  if (!world_ || quit_) return;
  backend_.FreezeFrame();
  quit_ = true;
  world_->BroadcastApplicationQuit();
}

void Application::EndWorld() {
  if (!world_) return;
  backend_.FreezeFrame();
  // Objects are destroyed while world_ is still set, so code that runs during their destruction
  // can still reach the world through the application.
  world_->DestroyAll();
  world_.reset();
}

void Application::Restart(const std::string& scene) {
  Quit();
  EndWorld();
  // A run that was paused when it ended would otherwise make the new one ignore its first Pause.
  paused_ = false;
  // The name is kept, so a later Restart without one comes back to this scene.
  if (!scene.empty()) startScene_ = scene;
  Start();
}

}  // namespace Brennik::Platform
