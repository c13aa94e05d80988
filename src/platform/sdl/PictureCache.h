#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PicturePreparer.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/RasterWorker.h"
#include "platform/sdl/SdlHandles.h"

namespace Brennik::Platform {

// Textures of pictures for one renderer: an SVG is rasterised at the size it is drawn (see
// SvgSizes), a PNG loaded once; both kept by path (and size) within a budget of pixel bytes, the
// wanted ones (the room on screen and the rooms beside it) and this frame's last. A raster is kept
// packed (PackedPixels, a few per cent of its pixels) and is a texture only while it is drawn: the
// textures of pictures no frame drew lately go beyond a budget of a couple of screens, and the
// next draw unpacks them again, which costs about a copy of the pixels. Pictures that may be drawn
// next (Want) are rasterised and packed ahead on a worker; textures are made on the renderer's
// thread only.
class PictureCache : public PicturePreparer {
 public:
  explicit PictureCache(SDL_Renderer* renderer, std::size_t budgetBytes = std::size_t{192} << 20);
  ~PictureCache() override;

  // The texture for a picture drawn at `drawn` pixels; null when the file cannot be read (the
  // error is logged once, naming the asset). `opaque`, when given, tells whether every pixel of it
  // is fully opaque.
  SDL_Texture* Get(const std::filesystem::path& file, const std::string& assetPath, Vector2 drawn,
                   bool* opaque = nullptr);
  // How many rasters are kept, their pixels unpacked, and what they hold now as textures and
  // packed (for tests and measurements).
  std::size_t size() const { return cache_.size(); }
  std::size_t bytes() const { return cache_.cost(); }
  std::size_t textureBytes() const { return textureBytes_; }
  std::size_t packedBytes() const;
  // Whether the raster that would serve a draw at `drawn` is a texture now.
  bool HasTexture(const std::filesystem::path& file, Vector2 drawn) const;
  // A frame begins: what it draws is kept even when it alone is over the budget, so a busy
  // screen is never rasterised again picture by picture within one frame.
  void BeginFrame() {
    usedThisFrame_ = 0;
    ++frame_;
    spare_.clear();
  }
  // The same, naming every picture the frame shows (those a still layer shows too): their
  // textures stay, and those of pictures it does not show go first, before it makes any.
  void BeginFrame(const std::vector<PictureRequest>& drawn);
  // The budgets for a screen: a few screens' worth of pixels kept, a couple of them as textures,
  // so memory follows the screen size and pictures of rooms not seen for a while make way.
  void FitToScreen(Vector2Int screen);
  // A room, its panels and the next rooms are about this many screens of pixels (kept packed).
  static constexpr std::size_t kBudgetScreens = 12;
  static std::size_t BudgetFor(Vector2Int screen, std::size_t screens = kBudgetScreens);
  // The rasters' budget in screens of pixels, for this screen and the next ones fitted.
  void SetBudgetScreens(std::size_t screens);
  static std::size_t TextureBudgetFor(Vector2Int screen);
  void SetTextureBudget(std::size_t bytes) { textureBudget_ = bytes; }
  std::size_t textureBudget() const { return textureBudget_; }
  void Clear();

  // Decodes at once, on several threads, the pictures of the coming draws (in drawing order) that
  // no raster serves yet; the draws then take them instead of decoding one by one. The cache sees
  // the same calls as without it, so what is drawn and kept does not change. Off by default: in a
  // window the worker makes them ahead; headless, a screenshot is drawn in one go.
  void SetDecodeInParallel(bool on) { parallel_ = on; }
  bool decodesInParallel() const { return parallel_; }
  void DecodeAhead(const std::vector<PictureRequest>& coming);
  // Ends what DecodeAhead made for this draw: what no draw took is dropped.
  void EndDecodeAhead() { decoded_.clear(); }

  void Want(std::vector<PictureRequest> pictures) override;
  // Work between frames, after a frame is drawn: drops the pictures no longer wanted that the
  // frame did not draw, makes textures of the rasters the worker has finished (two at most, as
  // the worker holds no more) and hands it the next wanted pictures that fit the budget. The
  // worker starts only `delay` frames after a new list: a list comes with a move, whose own
  // frames are the busiest, and a decoding thread beside them would slow them down. What a list
  // leaves out is dropped only after as many frames, so a list that stands for a moment (a view
  // replaced by another) does not throw away what the next one wants again.
  void Prepare();
  void SetWarmDelay(int frames) { warmDelay_ = frames; }
  // Wanted pictures not kept yet that are still to be made (queued, on the worker or waiting
  // for their texture).
  std::size_t pending() const { return queue_.size() + submitted_.size(); }
  // Whether rasters of pictures no longer wanted (rooms left behind) were dropped since the last
  // ask: the window then gives the freed pages back to the system.
  bool TakeDropped() { return std::exchange(dropped_, false); }

  // What was rasterised: by Get, in the middle of drawing a frame, and ahead of drawing.
  std::size_t rasterisedWhileDrawing() const { return rasterisedWhileDrawing_; }
  std::size_t rasterisedAhead() const { return rasterisedAhead_; }
  bool Contains(const std::filesystem::path& file, Vector2 drawn) const;
  // Called at every texture made, with its file and whether its pixels were made ahead (kept
  // packed) rather than decoded for this draw (for tests: which pictures a frame had to decode,
  // and on which thread textures are made).
  using UploadObserver = std::function<void(const std::string& file, bool ahead)>;
  void SetUploadObserver(UploadObserver observer) { onUpload_ = std::move(observer); }

 private:
  using Key = RasterWorker::Key;
  struct Raster {
    PackedPixels packed;  // empty only when packing failed: then the texture is all there is
    TexturePtr texture;   // while drawn lately
    std::size_t pixelBytes = 0;
    std::uint64_t drawnIn = 0;  // the frame that last drew it
  };
  Key KeyFor(const PictureRequest& r);
  SDL_Texture* Load(const std::filesystem::path& file, const std::string& assetPath, Vector2 drawn, Vector2Int raster,
                    bool svg, Raster** kept);
  // The texture of a kept raster, unpacked and made now if it has none; null if that fails.
  SDL_Texture* Drawn(const Key& key, Raster& r, const std::string& assetPath);
  // The key of the raster that serves a draw at `drawn`, if one is kept; else, in `next`, the
  // raster size a draw makes.
  std::optional<Key> Serving(const std::filesystem::path& file, Vector2 drawn, Vector2Int* next) const;
  // Drops the textures of rasters this frame does not draw, least lately drawn first, until
  // `coming` more bytes of texture fit in the texture budget.
  void FitTextures(std::size_t coming);
  // The raster kept for the key, or null; its texture is counted out when it goes.
  Raster* Insert(const Key& key, Raster raster, std::size_t keep);
  bool Spared(const Key& key) const { return wanted_.count(key) > 0; }
  void RecountTextures();
  void FitBudget();
  // A texture of packed pixels, or null (SDL's error says why). `ahead`: for the upload observer.
  TexturePtr Unpacked(const PackedPixels& packed, const std::string& path, bool ahead = true);
  // A texture to fill: a spare one of that format and size, else a new one.
  TexturePtr Blank(Uint32 format, int width, int height);
  bool TakesFormat(Uint32 format);
  // The surface size for an SVG asked at `raster`, or an error.
  bool RasterPixels(const std::filesystem::path& file, Vector2Int raster, Vector2Int& pixels, std::string& error);
  TexturePtr Upload(SDL_Surface* surface, const std::string& path, bool ahead);
  // The worker's raster of a picture a draw needs now, if it is making one that serves (taken
  // back from it); none if it is not, or had not started on it.
  std::optional<RasterWorker::Result> Claimed(const std::filesystem::path& file, const Key& key, Vector2 drawn);
  void Fail(const std::string& path, const std::string& assetPath, const std::string& why);
  bool Evictable(const Key& key, const Raster& r) const;
  void DropUnwanted();
  void TakeFinished();
  void Feed();

  // The raster a draw would make now for the picture at `drawn`, when none serves (else false).
  bool NewRasterKey(const std::filesystem::path& file, Vector2 drawn, Key& key) const;

  SDL_Renderer* renderer_;
  LruCache<Key, Raster> cache_;
  bool parallel_ = false;
  std::map<Key, RasterWorker::Result> decoded_;  // by DecodeAhead, for the draws of this frame
  std::set<std::string> failed_;
  std::size_t usedThisFrame_ = 0;
  std::uint64_t frame_ = 1;
  Vector2Int screen_{0, 0};  // the budgets were fitted to it
  std::size_t budgetScreens_ = kBudgetScreens;
  std::size_t textureBudget_ = std::size_t{32} << 20;
  std::size_t textureBytes_ = 0;     // of the kept rasters' textures
  std::vector<std::uint32_t> band_;  // rows on their way from packed into a texture
  // Textures let go of in this frame, for a picture of the same size the frame draws next (a
  // room's backdrop gives its texture to the next room's): making one costs a clear of its
  // pixels under a software GL driver, more than filling it. Gone before any texture is made
  // anew and at the frame's end, so they never add to what the textures hold.
  std::vector<TexturePtr> spare_;
  std::vector<Uint32> formats_;  // the renderer's texture formats, once asked

  struct Wanted {
    Key key;
    RasterWorker::Job job;
    std::string sprite;
  };
  std::set<Key> wanted_;                  // what the last Want named
  std::set<Key> claimed_;                 // what any Want named and is still kept
  std::deque<Wanted> queue_;              // wanted, not given to the worker yet
  std::map<Key, std::string> submitted_;  // on the worker, with their asset paths
  bool dropDue_ = false;
  bool dropped_ = false;
  int warmDelay_ = 20;  // frames: a third of a second, about as long as a move lasts
  int sinceWant_ = 0;   // frames prepared since the last list
  std::size_t rasterisedWhileDrawing_ = 0;
  std::size_t rasterisedAhead_ = 0;
  UploadObserver onUpload_;
  RasterWorker worker_;  // last: stopped before the rest goes
};

}  // namespace Brennik::Platform
