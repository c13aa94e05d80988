/*
 * Feeds hand-made SDL events to the code that turns them into platform events and checks what
 * comes out, with no window open. PointerTracker and AppActivity both remember earlier events, so
 * their tests are scripts: one object takes the steps in order, and each expected result depends
 * on the steps before it. The coordinate conversions and the URL check keep no such state and are
 * tested from tables of single cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/sdl/AppActivity.h"
#include "platform/sdl/PointerMapping.h"
#include "platform/sdl/WindowBackend.h"

using namespace Brennik::Platform;
using T = PlatformEvent::Type;

namespace {

// The event is zeroed first, so the fields a test does not set hold 0 and not leftover memory.
SDL_Event Window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}
SDL_Event App(SDL_EventType type) {
  SDL_Event e{};
  e.type = type;
  return e;
}
// The device defaults to 0, an ordinary mouse. Passing SDL_TOUCH_MOUSEID instead marks an event
// that SDL derived from a touch.
SDL_Event Mouse(SDL_EventType type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  // SDL_Event is a union, so only the member that belongs to the type is filled in; for motion the
  // button argument goes unused.
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
  }
  return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, not in points as it does for
// the mouse.
SDL_Event Finger(SDL_EventType type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

}  // namespace

TEST(PointerMapping, WindowPointsBecomeScreenPixels) {
  struct Case {
    Vector2 window;
    Vector2Int windowSize, screenSize;
    Vector2 screen;
  };
  // A point is scaled by screen size over window size: 100 * 1080 / 540 = 200. The result is held
  // between 0 and the screen size itself, so 1000 in a window 960 high gives 960, not 959.
  const Case cases[] = {
      {{100, 200}, {540, 960}, {540, 960}, {100, 200}},    // one pixel a point
      {{100, 200}, {540, 960}, {1080, 1920}, {200, 400}},  // HiDPI: two pixels a point
      {{-5, 1000}, {540, 960}, {540, 960}, {0, 960}},      // dragged outside: held at the edge
  };
  for (const Case& c : cases) {
    const Vector2 p = WindowToScreen(c.window, c.windowSize, c.screenSize);
    EXPECT_FLOAT_EQ(p.x, c.screen.x);
    EXPECT_FLOAT_EQ(p.y, c.screen.y);
  }
  // Touches need no window size: 0.5 * 1080 = 540 and 0.25 * 1920 = 480.
  const Vector2 touch = TouchToScreen({0.5f, 0.25f}, {1080, 1920});
  EXPECT_FLOAT_EQ(touch.x, 540);
  EXPECT_FLOAT_EQ(touch.y, 480);
}

TEST(PointerMapping, MouseAndFirstFingerAreTheOnePointer) {
  struct Step {
    SDL_Event event;
    std::optional<T> out;
  };
  const Vector2Int win{540, 960}, screen{1080, 1920};
  // Whichever device presses first owns the pointer until it lets go. Finger 7 is turned away
  // while the mouse is down, and finger 2 while finger 1 is, so the release of finger 2 must not
  // end the press of finger 1.
  const Step steps[] = {
      {Mouse(SDL_MOUSEMOTION, 10, 10), std::nullopt},  // hovering is not a pointer event
      {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT), std::nullopt},
      {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), T::PointerDown},
      {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), std::nullopt},  // the mouse holds the pointer
      {Mouse(SDL_MOUSEMOTION, 30, 40), T::PointerMove},
      {Mouse(SDL_MOUSEBUTTONUP, 30, 40), T::PointerUp},
      {Mouse(SDL_MOUSEBUTTONUP, 30, 40), std::nullopt},  // no second release
      {Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), T::PointerDown},
      {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID), std::nullopt},  // made up from the touch
      {Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f), std::nullopt},                // a second finger
      {Finger(SDL_FINGERUP, 2, 0.9f, 0.9f), std::nullopt},
      {Finger(SDL_FINGERMOTION, 1, 0.2f, 0.2f), T::PointerMove},
      {Finger(SDL_FINGERUP, 1, 0.25f, 0.5f), T::PointerUp},
  };
  PointerTracker tracker;
  int i = 0;
  for (const Step& s : steps) {
    auto got = tracker.Translate(s.event, win, screen);
    // Stops at the first mismatch, since the tracker's state would make the later steps fail as
    // well.
    ASSERT_EQ(got.has_value(), s.out.has_value()) << "step " << i;
    if (got) {
      EXPECT_EQ(got->type, *s.out) << "step " << i;
    }
    ++i;
  }
  // The last release is in screen pixels.
  auto up = PointerTracker().Translate(Mouse(SDL_MOUSEBUTTONDOWN, 30, 40), win, screen);
  // A new tracker takes a press at window point (30, 40); the screen has twice the pixels each
  // way, hence (60, 80).
  ASSERT_TRUE(up);
  EXPECT_FLOAT_EQ(up->position.x, 60);
  EXPECT_FLOAT_EQ(up->position.y, 80);
}

TEST(PointerMapping, CancelReleasesAHeldPointerWhereItWas) {
  PointerTracker tracker;
  // With nothing held there is nothing to release, so no event comes out.
  EXPECT_FALSE(tracker.Cancel());
  tracker.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), {540, 960}, {540, 960});
  auto up = tracker.Cancel();
  ASSERT_TRUE(up);
  EXPECT_EQ(up->type, T::PointerUp);
  // Cancel is given no position: it reports the last one known, here 0.5 * 540 = 270.
  EXPECT_FLOAT_EQ(up->position.x, 270);
  EXPECT_FALSE(tracker.held());
  // The finger really lifts later. Its press has already been ended, so a second PointerUp here
  // would be one release too many.
  EXPECT_FALSE(tracker.Translate(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f), {540, 960}, {540, 960}));
}

TEST(AppActivity, MinimiseFocusAndBackgroundPauseOnceAndResumeWhenAllAreBack) {
  struct Step {
    SDL_Event event;
    std::optional<T> out;
  };
  // Several causes can hold the app paused at once, and only the first and the last of them are
  // reported. Minimising pauses and losing focus adds a second cause; restoring removes one, and
  // regaining focus removes the other and resumes. The phone events come in pairs, of which the
  // first gives the result and the second nothing.
  const Step steps[] = {
      {Window(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt},  // already running
      {Window(SDL_WINDOWEVENT_MINIMIZED), T::Pause},
      {Window(SDL_WINDOWEVENT_FOCUS_LOST), std::nullopt},  // minimising also loses focus: one pause
      {Window(SDL_WINDOWEVENT_RESTORED), std::nullopt},    // still without focus
      {Window(SDL_WINDOWEVENT_FOCUS_GAINED), T::Resume},
      {App(SDL_APP_WILLENTERBACKGROUND), T::Pause},  // a phone going to the background
      {App(SDL_APP_DIDENTERBACKGROUND), std::nullopt},
      {App(SDL_APP_WILLENTERFOREGROUND), T::Resume},
      {App(SDL_APP_DIDENTERFOREGROUND), std::nullopt},
      {Window(SDL_WINDOWEVENT_SIZE_CHANGED), T::Resize},
      {Window(SDL_WINDOWEVENT_MOVED), std::nullopt},
      {Window(SDL_WINDOWEVENT_CLOSE), T::Quit},
      {App(SDL_QUIT), std::nullopt},  // SDL also says quit after the last window closes: once
  };
  // One object for the whole script: it has to remember what is still holding the app paused and
  // that quit was already reported.
  AppActivity activity;
  int i = 0;
  for (const Step& s : steps) EXPECT_EQ(activity.Translate(s.event), s.out) << "step " << i++;
}

TEST(OpenUrl, OnlyHttpsAddressesOpen) {
  struct Case {
    const char* url;
    bool open;
  };
  const Case cases[] = {{"https://example.com/app", true},
                        {"HTTPS://example.com", true},
                        {"http://example.com", false},
                        {"file:///etc/passwd", false},
                        {"javascript:alert(1)", false},
                        {"https://", false},
                        {"https:example.com", false},
                        {"https://a.com/x y", false},
                        {"https://a.com/\n--help", false},
                        {"https://a.com/\x7f", false},
                        {"", false}};
  for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.open) << c.url;
}
