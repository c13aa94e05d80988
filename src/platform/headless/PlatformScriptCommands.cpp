/*
 * Fills the table of commands with which a play script drives the application and checks what it
 * shows. Each entry pairs a usage text and bounds on the argument count with a lambda. The
 * runner's Execute checks the count before it calls the lambda, so a lambda reads its required
 * arguments without testing for them. Commands that send input, pause, resume or restart also play
 * one frame, so the next script line sees the effect. Checks return quietly when they hold and
 * throw ScriptFailure otherwise, which Run reports with the script's line number.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/Backend.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/World.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/save/KeyValueStore.h"

namespace Brennik::Platform {
namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// A script waits, counts and taps within these; beyond them a typo would run for hours or cast
// out of range.
constexpr double kMaxSeconds = 3600;
constexpr double kMaxCount = 10000;
constexpr double kMaxPixel = 100000;

// Prints a bound without the six decimals of to_string: 3600.000000 first becomes "3600." and then
// "3600". The point stops the erasing, so the zeros of 3600 itself survive.
std::string Shown(double v) {
  std::string t = std::to_string(v);
  t.erase(t.find_last_not_of('0') + 1);
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

// Takes the word as a number only if all of it parses and it lies between lo and hi, both
// included. Every way to fail ends in a ScriptFailure that names `what` and quotes the word.
double Number(const std::string& s, const char* what, double lo, double hi) {
  double v = 0;
  try {
    std::size_t used = 0;
    v = std::stod(s, &used);
    // stod stops at the first character it cannot use: "12px" gives 12 with 2 of 4 characters
    // used. The throw lands in the catch below, so it reads like a word that is no number at all.
    if (used != s.size()) throw std::invalid_argument(s);
  } catch (const std::invalid_argument&) {
    throw ScriptFailure::Expected(std::string(what), Quoted(s));
  } catch (const std::out_of_range&) {
    v = HUGE_VAL;  // beyond a double: out of any range below
  }
  // The test is negated because comparisons with NaN are false. stod accepts "nan", and asking for
  // v < lo || v > hi would let it through.
  if (!(v >= lo && v <= hi))
    throw ScriptFailure::Expected(std::string(what) + " from " + Shown(lo) + " to " + Shown(hi), Quoted(s));
  return v;
}

double Seconds(const std::string& s) { return Number(s, "seconds", 0, kMaxSeconds); }
float Pixel(const std::string& s, const char* what) {
  return static_cast<float>(Number(s, what, -kMaxPixel, kMaxPixel));
}
int Count(const std::string& s) {
  const double v = Number(s, "a count", 0, kMaxCount);
  // 2.5 is refused rather than cut to 2, while "1e3" passes as 1000.
  if (v != std::floor(v)) throw ScriptFailure::Expected("a whole count", Quoted(s));
  return static_cast<int>(v);
}

bool OnOff(const std::string& s) {
  if (s == "on" || s == "true") return true;
  if (s == "off" || s == "false") return false;
  throw ScriptFailure::Expected("on or off", Quoted(s));
}

// Throws instead of returning null, so callers use the result directly. An object that exists but
// is inactive fails here too.
GameObject& Active(ScriptContext& c, const std::string& name) {
  if (auto* o = c.runner.FindActive(name)) return *o;
  throw ScriptFailure::Expected("an active object " + Quoted(name), "none");
}

// A SpriteRenderer goes before an Image when an object has both. A component without a sprite
// gives "none", so a script can ask for that with expect-sprite NAME none.
std::string SpriteOf(const GameObject& o) {
  if (auto* sr = o.GetComponent<SpriteRenderer>()) return sr->sprite ? sr->sprite->path : "none";
  if (auto* img = o.GetComponent<Image>()) return img->sprite ? img->sprite->path : "none";
  return "no sprite renderer or image";
}

// A leading '=' asks for the whole message: "=Ready" matches "Ready" but not "Ready to play",
// while "Ready" matches both.
bool LogMatches(const std::string& message, const std::string& text) {
  if (!text.empty() && text[0] == '=') return message == text.substr(1);
  return message.find(text) != std::string::npos;
}

// A script writes a line break inside a text as \n (and a backslash as \\).
std::string Unescaped(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Both characters are consumed together, so two backslashes followed by an n give one
    // backslash and an n, not a line break. A backslash before anything else, or at the very end,
    // stays as it is.
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
      out += s[++i] == 'n' ? '\n' : '\\';
      continue;
    }
    out += s[i];
  }
  return out;
}

// The reverse of Unescaped, so a failure shows a text the way a script would have to write it.
// Backslashes are doubled too; otherwise a real line break and a typed backslash with an n would
// look alike.
std::string Escaped(const std::string& s) {
  std::string out;
  for (char ch : s) out += ch == '\n' ? std::string("\\n") : ch == '\\' ? std::string("\\\\") : std::string(1, ch);
  return out;
}

// Sends one half of a tap and plays a frame, so a script can put waits between press and release
// to hold the pointer down. The point is worked out anew each time: a release goes to where the
// object is now, and the object must still be active.
void Press(ScriptContext& c, const std::string& name, bool down) {
  GameObject& o = Active(c, name);
  const Vector2 p = c.runner.PointOf(o);
  c.app.backend().Inject({down ? PlatformEvent::Type::PointerDown : PlatformEvent::Type::PointerUp, p});
  c.runner.Frames(1);
}

}  // namespace

// The two numbers in an entry are the fewest and the most arguments. The flag after them makes
// Execute pass the rest of the line as the last argument: for "expect-text Title Hello big world",
// a[1] is "Hello big world".
void RegisterPlatformScriptCommands(ScriptCommands& r) {
  r.Register("tap", {"tap NAME", 1, 1, false, [](ScriptContext& c, const auto& a) {
                       GameObject& o = Active(c, a[0]);
                       c.runner.TapAt(c.runner.PointOf(o));
                     }});
  r.Register("tap-at", {"tap-at X Y", 2, 2, false, [](ScriptContext& c, const auto& a) {
                          // A braced list is evaluated from left to right, so when both numbers
                          // are bad the failure names x.
                          c.runner.TapAt({Pixel(a[0], "a pixel x"), Pixel(a[1], "a pixel y")});
                        }});
  r.Register("press", {"press NAME", 1, 1, false, [](ScriptContext& c, const auto& a) { Press(c, a[0], true); }});
  r.Register("release", {"release NAME", 1, 1, false, [](ScriptContext& c, const auto& a) { Press(c, a[0], false); }});
  // Each round waits for input, looks the object up again and taps it if it is still there. With
  // MAX 2 the rounds are tap, tap and a last look, so an object that goes with the second tap
  // passes. MAX 0 taps nothing and just looks.
  r.Register("tap-until-missing",
             {"tap-until-missing NAME [MAX]", 1, 2, false, [](ScriptContext& c, const auto& a) {
                const int max = a.size() > 1 ? Count(a[1]) : 20;
                for (int taps = 0;; ++taps) {
                  // The result is held back until after the lookup: an object that is gone means
                  // success even if input never opened.
                  const bool open = c.runner.WaitInput(30);
                  GameObject* o = c.runner.FindActive(a[0]);
                  if (!o) return;
                  // A gate that stays closed is reported now, not after MAX more waits.
                  if (!open)
                    throw ScriptFailure::Expected("input open to tap " + Quoted(a[0]) + " within 30 s", "still closed");
                  if (taps >= max)
                    throw ScriptFailure::Expected(Quoted(a[0]) + " gone after " + std::to_string(max) + " taps",
                                                  "still there");
                  c.runner.TapAt(c.runner.PointOf(*o));
                }
              }});
  r.Register("wait",
             {"wait SECONDS", 1, 1, false, [](ScriptContext& c, const auto& a) { c.runner.Wait(Seconds(a[0])); }});
  // Without an argument the limit is 30 s. WaitInput plays at least one frame, so even a limit of
  // 0 moves the game on.
  r.Register("wait-input", {"wait-input [SECONDS]", 0, 1, false, [](ScriptContext& c, const auto& a) {
                              const double limit = a.empty() ? 30 : Seconds(a[0]);
                              if (!c.runner.WaitInput(limit))
                                throw ScriptFailure::Expected(
                                    "input open within " + (a.empty() ? std::string("30") : a[0]) + " s",
                                    "still closed");
                            }});
  r.Register("pause", {"pause", 0, 0, false, [](ScriptContext& c, const auto&) {
                         c.app.Pause();
                         c.runner.Frames(1);
                       }});
  r.Register("resume", {"resume", 0, 0, false, [](ScriptContext& c, const auto&) {
                          c.app.Resume();
                          c.runner.Frames(1);
                        }});
  // Frames plays nothing once the application is quitting, and from then on Execute refuses every
  // command but restart.
  r.Register("quit", {"quit", 0, 0, false, [](ScriptContext& c, const auto&) { c.app.Quit(); }});
  r.Register("restart", {"restart", 0, 0, false, [](ScriptContext& c, const auto&) {
                           c.app.Restart();
                           c.runner.Frames(1);
                         }});
  r.Register("screenshot", {"screenshot FILE", 1, 1, false, [](ScriptContext& c, const auto& a) {
                              const auto path = c.runner.ScreenshotPath(a[0]);
                              // A bare file name has no parent to create. The folders are made
                              // here because the write itself may only be queued: a folder that
                              // cannot be made throws at once, on this script line.
                              if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
                              c.runner.SaveScreenshot(path);
                            }});
  r.Register("expect-scene", {"expect-scene NAME", 1, 1, false, [](ScriptContext& c, const auto& a) {
                                const auto& now = c.world().sceneManager().activeSceneName();
                                if (now != a[0]) throw ScriptFailure::Expected("scene " + Quoted(a[0]), Quoted(now));
                              }});
  r.Register("expect-active", {"expect-active NAME true|false", 2, 2, false, [](ScriptContext& c, const auto& a) {
                                 const bool want = OnOff(a[1]);
                                 // FindAny sees inactive objects too, so a missing object fails
                                 // for true and false alike instead of passing as inactive.
                                 GameObject* o = c.runner.FindAny(a[0]);
                                 if (!o) throw ScriptFailure::Expected("an object " + Quoted(a[0]), "none");
                                 if (o->activeInHierarchy() != want)
                                   throw ScriptFailure::Expected(Quoted(a[0]) + (want ? " active" : " inactive"),
                                                                 want ? "inactive" : "active");
                               }});
  // An object has to be active to count as existing here; one that is present but inactive fails
  // this check and passes expect-missing.
  r.Register("expect-exists",
             {"expect-exists NAME", 1, 1, false, [](ScriptContext& c, const auto& a) { (void)Active(c, a[0]); }});
  r.Register("expect-missing", {"expect-missing NAME", 1, 1, false, [](ScriptContext& c, const auto& a) {
                                  if (GameObject* o = c.runner.FindActive(a[0]))
                                    throw ScriptFailure::Expected("no active " + Quoted(a[0]), Quoted(o->Path()));
                                }});
  r.Register("expect-sprite", {"expect-sprite NAME PATH", 2, 2, false, [](ScriptContext& c, const auto& a) {
                                 const std::string got = SpriteOf(Active(c, a[0]));
                                 if (got != a[1]) throw ScriptFailure::Expected("sprite " + a[1], got);
                               }});
  r.Register("expect-text", {"expect-text NAME TEXT", 2, 2, true, [](ScriptContext& c, const auto& a) {
                               GameObject& o = Active(c, a[0]);
                               auto* text = o.GetComponent<Text>();
                               if (!text) throw ScriptFailure::Expected("a Text on " + Quoted(a[0]), "none");
                               const std::string got = text->Shown();
                               // The whole text has to match. The failure repeats a[1] as typed
                               // and escapes the found text, so both sides are in the same
                               // notation.
                               if (got != Unescaped(a[1]))
                                 throw ScriptFailure::Expected("text " + Quoted(a[1]), Quoted(Escaped(got)));
                             }});
  r.Register("expect-input", {"expect-input on|off", 1, 1, false, [](ScriptContext& c, const auto& a) {
                                const bool want = OnOff(a[0]);
                                // This is the test that WaitInput polls, but no frame is played
                                // here: it tells the state the last frame left.
                                const bool got = EventSystem::AnyActive(c.world());
                                if (got != want)
                                  throw ScriptFailure::Expected(std::string("input ") + (want ? "on" : "off"),
                                                                got ? "on" : "off");
                              }});
  // Searches from the mark and moves it just past the match, so successive expect-log lines find
  // their texts in log order and none is matched twice. With the mark at 3 and a match at index 5,
  // the next search starts at 6 and skips 3 and 4. A failed search leaves the mark alone.
  r.Register("expect-log", {"expect-log TEXT", 1, 1, true, [](ScriptContext& c, const auto& a) {
                              const auto lines = c.runner.logLines();
                              for (std::size_t i = c.runner.logMark(); i < lines.size(); ++i) {
                                if (LogMatches(lines[i].text, a[0])) {
                                  c.runner.logMark() = i + 1;
                                  return;
                                }
                              }
                              const std::string last =
                                  lines.empty() ? "no log at all" : Quoted(lines.back().text) + " as the last line";
                              throw ScriptFailure::Expected("a log line with " + Quoted(a[0]), last);
                            }});
  // Covers only the lines since the mark, which the last matching expect-log set, and does not
  // move it. Several texts can thus be ruled out over the same stretch of log.
  r.Register("expect-no-log", {"expect-no-log TEXT", 1, 1, true, [](ScriptContext& c, const auto& a) {
                                 const auto lines = c.runner.logLines();
                                 for (std::size_t i = c.runner.logMark(); i < lines.size(); ++i)
                                   if (LogMatches(lines[i].text, a[0]))
                                     throw ScriptFailure::Expected("no log line with " + Quoted(a[0]),
                                                                   Quoted(lines[i].text));
                               }});
  r.Register("expect-sound", {"expect-sound CLIP", 1, 1, false, [](ScriptContext& c, const auto& a) {
                                const auto* started = c.app.backend().Audio().StartedClips();
                                // Null means the backend keeps no record, which differs from an
                                // empty record: reporting "none" would blame the game for a silent
                                // run.
                                if (!started)
                                  throw ScriptFailure("expect-sound: this backend keeps no record of sounds");
                                const auto& plays = *started;
                                // Follows the mark rule of expect-log, but the whole clip path
                                // must match. After clips a, b and c, expecting b sets the mark to
                                // 2; expecting a next fails and lists only c.
                                for (std::size_t i = c.runner.soundMark(); i < plays.size(); ++i) {
                                  if (plays[i] == a[0]) {
                                    c.runner.soundMark() = i + 1;
                                    return;
                                  }
                                }
                                std::string got = "none";
                                if (plays.size() > c.runner.soundMark()) {
                                  got.clear();
                                  for (std::size_t i = c.runner.soundMark(); i < plays.size(); ++i)
                                    got += (got.empty() ? "" : ", ") + plays[i];
                                }
                                throw ScriptFailure::Expected("sound " + a[0], got);
                              }});
  // The JSON is the rest of the line and may hold spaces; the key is a single word and cannot.
  r.Register("expect-saved", {"expect-saved KEY JSON", 2, 2, true, [](ScriptContext& c, const auto& a) {
                                std::string got;
                                if (!SavedJsonEquals(c.app.store(), a[0], a[1], &got))
                                  throw ScriptFailure::Expected(a[0] + " = " + a[1], got);
                              }});
}

}  // namespace Brennik::Platform
