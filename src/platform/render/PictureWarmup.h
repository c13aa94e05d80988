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
//
// An ask is worked out in the frames after it is made (Update), a template not parsed yet at most
// one a frame: a room asks in its first frame, the busiest of a move, and parsing the rooms
// beside it takes milliseconds. Until every live ask is worked out the backend keeps the last
// list, so the room just left and the one entered (both in it) are never let go in between.
class PictureWarmup {
 public:
  explicit PictureWarmup(World& world);
  ~PictureWarmup();

  // Where the asks go (the backend's, looked up at each change; null: nowhere). The asks made
  // so far are worked out and handed to it at once.
  void SetPreparer(std::function<PicturePreparer*()> preparer);
  Disposable Warm(const std::vector<Template>& templates);
  // Once a frame, before the frame's starts: works on the asks made before it and hands the
  // backend the new list once they are all worked out.
  void Update();

  // The pictures an instance of the template may show, at the size the main camera draws them
  // now: every picture a field of an object with a SpriteRenderer names (the pictures it switches
  // to as well as the first). UI objects are left out: their size needs a canvas.
  std::vector<PictureRequest> PicturesOf(const Template& templ) const;

 private:
  struct Ask {
    std::vector<Template> templates;
    // Worked out only where a preparer takes them: where there is none (headless without
    // screenshots' warming) the walk over the templates is never paid for.
    std::optional<std::vector<PictureRequest>> pictures;
    std::size_t done = 0;               // templates worked out so far
    std::vector<PictureRequest> soFar;  // their pictures
  };
  struct Asks {
    std::map<std::uint64_t, Ask> byId;
    std::uint64_t next = 1;
    bool due = false;  // the list handed over is not the one the live asks make
  };
  // Works on the asks not worked out yet (with `parses` first parses of templates at most);
  // whether all are worked out.
  bool WorkOut(std::size_t parses);
  // Hands the preparer the union of the asks, which must all be worked out.
  void Publish();

  World& world_;
  std::function<PicturePreparer*()> preparer_;
  std::shared_ptr<Asks> asks_ = std::make_shared<Asks>();
};

}  // namespace Brennik::Platform
