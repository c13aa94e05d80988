/*
 * Polls two keys and the raw pointer presses every frame and turns them into PNG captures below
 * the persistent data path. Awake tries to claim the singleton slot, and Update does nothing
 * unless that succeeded. The on-screen button is an overlay canvas, built when first shown and
 * then reused, and it only draws: hits are tested against the same constants that lay it out. Key
 * and button both end in TakeShot, which names the file, checks the target and hands the path to
 * the app context's capture hook.
 */
#include "tools/ScreenShot.h"

#include <chrono>

#include "platform/app/AppContext.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

namespace Brennik::Scripts::Tools {
using namespace Platform;
namespace fs = std::filesystem;

namespace {
constexpr int kKeyToggle = 'Q';
constexpr int kKeyShoot = 'P';
constexpr int kOverlaySortingOrder = 32000;  // above every canvas of the game
// The shot button, in screen pixels from the top left.
constexpr float kButtonX = 10, kButtonY = 10, kButtonWidth = 40, kButtonHeight = 20;

// localtime_r fills the struct passed in, so no static buffer is shared as with localtime.
std::tm LocalNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Whether `p` names `base` or something below it, after resolving "." and "..".
bool IsInside(const fs::path& p, const fs::path& base) {
  // Against an empty base lexically_relative gives back the path itself, which would then count as
  // inside.
  if (base.empty()) return false;
  // Purely textual, so the file need not exist yet. Base /data and path /data/../x/a.png give
  // ../x/a.png, whose first part is "..", so the answer is false.
  const auto rel = p.lexically_normal().lexically_relative(base.lexically_normal());
  return !rel.empty() && *rel.begin() != "..";
}
}  // namespace

std::string ScreenShot::TimeStamp(TIME_STAMP style, const std::tm& local) {
  const char* format = nullptr;
  switch (style) {
    case TIME_STAMP::MMDDHHMMSS:
      format = "%m%d%H%M%S";
      break;
    case TIME_STAMP::YYYYMMDDHHMMSS:
      format = "%Y%m%d%H%M%S";
      break;
  }
  // The switch has no default: a value outside the enumerators leaves format null and stops here,
  // before strftime could use it.
  if (!format) throw ArgumentOutOfRange("_timeStampStyle", static_cast<long long>(style));
  char buf[32];
  const auto n = std::strftime(buf, sizeof buf, format, &local);
  return std::string(buf, n);
}

// A false result makes Update return at once, so such an instance reads no keys and builds no
// button.
void ScreenShot::Awake() { registered_ = SetPersistentSingleton(); }

void ScreenShot::Update() {
  if (!registered_) return;
  const auto& ctx = GetWorld().Service<AppContext>();
  if (ctx.GetKeyDown(kKeyToggle)) _shotButtonActive = !_shotButtonActive;
  if (ctx.GetKeyDown(kKeyShoot)) TakeShot();
  ShowShotButton(_shotButtonActive);
  // An immediate-mode button: read from the raw presses, so no input lock or panel stops it.
  const Rect button{kButtonX, kButtonY, kButtonWidth, kButtonHeight};
  // A shot needs both press and release on the button: down at (20, 20) arms it, up at (20, 25)
  // fires, up at (200, 200) only disarms. Presses are taken in order, so a tap that begins and
  // ends within one frame still counts.
  for (const auto& p : ctx.pointerPresses) {
    const bool inside = _shotButtonActive && button.Contains({p.x, p.y});
    if (p.down) {
      shotPressed_ = inside;
    } else {
      if (shotPressed_ && inside) TakeShot();
      shotPressed_ = false;
    }
  }
}

void ScreenShot::TakeShot() {
  auto& ctx = GetWorld().Service<AppContext>();
  // Plain concatenation: the folder setting starts with a slash and is meant below the data path.
  const std::string folder = ctx.persistentDataPath.string() + _screenShotFolder;
  // With the default style and title, 3 April 14:05:09 gives 0403140509img.png.
  const std::string fileName = TimeStamp(_timeStampStyle, LocalNow()) + _imageTitle + ".png";
  const fs::path file = fs::path(folder + fileName);
  // The folder comes from a configurable field and may contain "..", so the full path is checked
  // before any folder is created or file written.
  if (!IsInside(file, ctx.persistentDataPath)) {
    Debug::LogError("ScreenShot: \"" + folder + fileName + "\" is not inside the data folder \"" +
                    ctx.persistentDataPath.string() + "\"; no shot taken");
    return;
  }
  if (fs::exists(folder)) {
    Debug::Log("The path exists");
  } else {
    fs::create_directories(folder);
    Debug::Log("CreateFolder: " + folder);
  }
  // An unset hook and a hook that returns false both end in the warning.
  if (!ctx.captureScreenshot || !ctx.captureScreenshot(file))
    Debug::LogWarning("ScreenShot: could not capture the screen into " + file.string());
  Debug::Log("Title: " + fileName);
  Debug::Log("Directory: " + folder);
}

void ScreenShot::ShowShotButton(bool show) {
  // Until the first show there is nothing to hide, so an unused button never gets a canvas.
  if (!show && !shotCanvas_) return;
  if (!shotCanvas_) shotCanvas_ = CreateShotButton();
  if (shotCanvas_->activeSelf() != show) shotCanvas_->SetActive(show);
}

// A small overlay canvas in screen pixels: a 40 x 20 button 10 pixels from the top left.
GameObject* ScreenShot::CreateShotButton() {
  World& world = GetWorld();
  GameObject* canvas = world.CreateGameObject("ScreenShotCanvas", gameObject(), true);
  canvas->AddComponent<Canvas>()->sortingOrder = kOverlaySortingOrder;

  GameObject* button = world.CreateGameObject("ShotButton", canvas, true);
  auto* rect = static_cast<RectTransform*>(button->transform());
  // Anchors and pivot sit at the parent's top left corner with y pointing up, so the negated y
  // puts the button 10 pixels down, matching the rectangle in Update.
  rect->anchorMin = rect->anchorMax = rect->pivot = Vector2{0, 1};
  rect->anchoredPosition = {kButtonX, -kButtonY};
  rect->sizeDelta = {kButtonWidth, kButtonHeight};
  // Only drawn here; Update handles the presses.
  auto* image = button->AddComponent<Image>();
  image->color = Color{0.9f, 0.9f, 0.9f, 1};
  image->raycastTarget = false;

  GameObject* label = world.CreateGameObject("Text", button, true);
  auto* labelRect = static_cast<RectTransform*>(label->transform());
  // Anchors on opposite corners with a zero sizeDelta stretch the label over the whole button.
  labelRect->anchorMin = {0, 0};
  labelRect->anchorMax = {1, 1};
  labelRect->sizeDelta = {0, 0};
  auto* text = label->AddComponent<Text>();
  text->text = "Shot";
  text->fontSize = 12;

  world.FinishConstruction(canvas);
  return canvas;
}

}  // namespace Brennik::Scripts::Tools
