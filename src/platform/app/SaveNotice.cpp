/*
 * Logs a warning and builds a canvas, a dark strip across the middle and a label in two languages,
 * which a timer removes after kSeconds.
 */
#include "platform/app/SaveNotice.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/rx/Scheduler.h"

namespace Brennik::Platform {
namespace {
constexpr int kSortingOrder = 28000;  // above the game, below banners and full-screen adverts
constexpr double kSeconds = 6;
}  // namespace

void ShowSaveNotice(World& world) {
  Debug::LogWarning("the save file cannot be written: progress will not be kept");
  GameObject* root = world.Spawn("SaveNotice", nullptr, true);
  // Keeps the notice through a scene change that comes before its time is up.
  world.DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  GameObject* strip = world.Spawn("SaveNoticeStrip", root, true);
  auto* r = static_cast<RectTransform*>(strip->transform());
  // The anchors span the full width at half height, so sizeDelta adds nothing to the width and its
  // 120 is the whole height.
  r->anchorMin = {0, 0.5f};
  r->anchorMax = {1, 0.5f};
  r->sizeDelta = {0, 120};
  auto* image = strip->AddComponent<Image>();
  image->color = {0.15f, 0.1f, 0.08f, 0.9f};
  // Lets presses through to the game beneath the strip.
  image->raycastTarget = false;
  GameObject* label = world.Spawn("SaveNoticeText", strip, true);
  auto* lr = static_cast<RectTransform*>(label->transform());
  lr->anchorMin = {0, 0};
  lr->anchorMax = {1, 1};
  lr->sizeDelta = {-20, 0};
  auto* text = label->AddComponent<Text>();
  text->text = "進行状況を保存できません\nProgress cannot be saved";
  text->fontSize = 22;
  text->color = {1, 1, 1, 1};
  // The timer looks the object up again when it fires, since the notice may be gone by then.
  Ref<GameObject> self(root);
  root->Bind(world.Service<Rx::Scheduler>().Timer(kSeconds, [&world, self] {
    if (auto* o = self.Get()) world.Destroy(o);
  }));
}

}  // namespace Brennik::Platform
