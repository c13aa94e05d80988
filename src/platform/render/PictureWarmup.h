#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Disposable.h"
#include "platform/data/Assets.h"
#include "platform/render/PicturePreparer.h"

namespace Brennik::Platform {

class World;

// Makes the pictures of templates that may be entered next (the rooms beside the one on screen)
// ready before they are drawn: each ask names templates, and the union of the live asks goes to
// the drawing backend, newest first. An ask ends when its handle is disposed: bind it to the
// object that asks with AddTo, so nothing is warmed for an object that is gone.
class PictureWarmup {
 public:
  explicit PictureWarmup(World& world);
  ~PictureWarmup();

  // Where the asks go (the backend's, looked up at each change; null: nowhere).
  void SetPreparer(std::function<PicturePreparer*()> preparer);
  Disposable Warm(const std::vector<Template>& templates);

  // The pictures an instance of the template may show, at the size the main camera draws them
  // now: every picture a field of an object with a SpriteRenderer names (the pictures it switches
  // to as well as the first). UI objects are left out: their size needs a canvas.
  std::vector<PictureRequest> PicturesOf(const Template& templ) const;

 private:
  struct Ask {
    std::vector<Template> templates;
    // Worked out when first published to a preparer: where there is none (headless without
    // screenshots' warming) the walk over the templates is never paid for.
    std::optional<std::vector<PictureRequest>> pictures;
  };
  struct Asks {
    std::map<std::uint64_t, Ask> byId;
    std::uint64_t next = 1;
  };
  void Publish() const;

  World& world_;
  std::function<PicturePreparer*()> preparer_;
  std::shared_ptr<Asks> asks_ = std::make_shared<Asks>();
};

}  // namespace Brennik::Platform
