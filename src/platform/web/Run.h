#pragma once
#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/script/ScriptCommands.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/WindowBackend.h"
#include "platform/web/BrowserRun.h"
#include "platform/web/ScriptedBackend.h"

namespace Brennik::Platform::Web {

// The game on this page: it lives as long as the page, and the page's callbacks reach it here.
struct Run {
  BrowserGame game;
  std::unique_ptr<WindowBackend> window;
  std::unique_ptr<ScriptedBackend> scripted;  // set while a play-script driver runs the page
  std::unique_ptr<Application> app;
  ScriptCommands commands;
  std::unique_ptr<ScriptRunner> runner;
  bool reloadWanted = false;  // a script's restart: the driver reloads the page

  Backend& backend() { return scripted ? static_cast<Backend&>(*scripted) : *window; }
};

// The page's run, or null before it started (or when it could not).
Run* CurrentRun();

// Page events as the app's pause and resume: hidden or closed is the background.
void ListenToPageLifecycle();

// The browser's play-script commands over the desktop runner's: restart reloads the page.
void RegisterBrowserScriptCommands(Run& run);

}  // namespace Brennik::Platform::Web
