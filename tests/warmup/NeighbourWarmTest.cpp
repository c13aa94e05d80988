#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "game/GameComponents.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/DrawList.h"
#include "platform/render/PictureWarmup.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SvgSizes.h"
#include "support/Harness.h"
#include "warmup/SettleWarmup.h"

// The game's rooms ask for the pictures of the rooms one move away while they are on screen, so
// the frames of a move draw pictures made ahead instead of decoding them.
namespace {
using namespace Brennik;
using namespace Brennik::Platform;
using Brennik::Testing::Harness;

// Keeps every list the rooms ask for.
class RecordingPreparer : public PicturePreparer {
 public:
  void Want(std::vector<PictureRequest> pictures) override { lists.push_back(std::move(pictures)); }
  bool Names(const std::string& spritePrefix) const {
    for (const auto& r : lists.back())
      if (r.sprite.rfind(spritePrefix, 0) == 0) return true;
    return false;
  }
  std::vector<std::vector<PictureRequest>> lists;
};

using Raster = std::tuple<std::string, int, int>;
Raster RasterOf(const std::string& sprite, Vector2 drawn) {
  const Vector2Int r = SvgSizes::Exact(drawn);
  return {sprite, r.x, r.y};
}

class NeighbourWarm : public ::testing::Test {
 protected:
  static Harness::Options Options() {
    Harness::Options o;
    o.assets = MOOCAFE_ASSETS_DIR;
    o.registerComponents = Scripts::RegisterGameComponents;
    return o;
  }
  // The main game at the counter, the tutorial closed.
  void StartAtTheCounter() {
    h.LoadScene("MainGame");
    h.Wait(0.2);
    for (int i = 0; i < 20 && h.Find("OkButton"); ++i) {
      ASSERT_TRUE(h.WaitInput(5));
      h.Tap("OkButton");
    }
    ASSERT_TRUE(h.WaitInput(5));
    ASSERT_NE(h.Find("Counter"), nullptr);
  }
  // The room pictures the current frame draws, at their raster sizes.
  std::set<Raster> RoomPicturesDrawn() {
    std::set<Raster> out;
    for (const auto& item : BuildDrawList(h.world()).items)
      if (item.kind == DrawItem::Kind::Sprite && item.sprite.rfind("sprites/rooms/", 0) == 0)
        out.insert(RasterOf(item.sprite, {item.dst.width, item.dst.height}));
    return out;
  }
  void Draw() { h.backend().drawer().Draw(BuildDrawList(h.world())); }

  RecordingPreparer preparer;  // outlives the world that asks it
  Harness h{Options()};
};

TEST_F(NeighbourWarm, ARoomAsksForTheRoomsOneMoveAwayAtTheirDrawnSizesAndItsAskEndsWithIt) {
  h.world().Service<PictureWarmup>().SetPreparer([this] { return &preparer; });
  StartAtTheCounter();
  ASSERT_FALSE(preparer.lists.empty());
  // Left, right, and the close-ups the counter's objects lead to.
  for (const char* room : {"sprites/rooms/Window/", "sprites/rooms/Showcase/", "sprites/rooms/Capsule/",
                           "sprites/rooms/Drawer/", "sprites/rooms/CupShelf/"})
    EXPECT_TRUE(preparer.Names(room)) << room;
  std::set<Raster> asked;
  for (const auto& r : preparer.lists.back()) asked.insert(RasterOf(r.sprite, r.drawn));

  ASSERT_TRUE(h.Tap("RightMoveButton"));
  ASSERT_TRUE(h.WaitInput(5));
  ASSERT_NE(h.Find("Showcase"), nullptr);
  // Every picture of the showcase on screen now was asked for at the size it is drawn.
  const auto drawn = RoomPicturesDrawn();
  ASSERT_FALSE(drawn.empty());
  for (const auto& d : drawn)
    EXPECT_TRUE(asked.count(d)) << std::get<0>(d) << " at " << std::get<1>(d) << "x" << std::get<2>(d);
  // The counter is gone and its ask with it: the window is two moves away from the showcase.
  EXPECT_FALSE(preparer.Names("sprites/rooms/Window/"));
  EXPECT_TRUE(preparer.Names("sprites/rooms/Counter/"));
  EXPECT_TRUE(preparer.Names("sprites/rooms/Showcase/")) << "its own other pictures, known since a move made it";

  // A world that ends takes every ask with it.
  h.world().DestroyAll();
  EXPECT_TRUE(preparer.lists.back().empty());
}

TEST_F(NeighbourWarm, TheFramesOfAMoveToAWallNotSeenYetDecodeNoRoomPicture) {
  h.backend().SetPictureWarmup(true);
  std::vector<std::string> decodedByAFrame;
  std::set<std::thread::id> uploadThreads;
  auto& cache = h.backend().drawer().pictures();
  cache.SetUploadObserver([&](const std::string& file, bool ahead) {
    uploadThreads.insert(std::this_thread::get_id());
    if (!ahead) decodedByAFrame.push_back(file);
  });
  StartAtTheCounter();
  Draw();
  // Idle frames, as the counter stays on screen for a moment.
  Testing::SettleWarmup(cache, [this] {
    h.Step();
    Draw();
  });
  ASSERT_EQ(cache.pending(), 0u);
  EXPECT_GT(cache.rasterisedAhead(), 0u);

  decodedByAFrame.clear();
  ASSERT_TRUE(h.Tap("RightMoveButton"));
  for (int i = 0; i < 120 && !h.InputOpen(); ++i) {
    Draw();
    h.Step();
  }
  Draw();
  ASSERT_NE(h.Find("Showcase"), nullptr);
  for (const auto& file : decodedByAFrame)
    EXPECT_EQ(file.find("/sprites/rooms/"), std::string::npos) << file << " was decoded by a frame of the move";
  EXPECT_EQ(uploadThreads, std::set<std::thread::id>{std::this_thread::get_id()});
}

// A room's ask is worked out over the frames after it comes on screen; meanwhile the last list
// (the room just left and the rooms beside it) stays, so the room just left, beside the new one,
// is never let go: going straight back decodes none of its pictures. Frames as a window runs them:
// the world steps, its frame is drawn, and then the cache lets go of what no list wants.
TEST_F(NeighbourWarm, GoingStraightBackToTheRoomJustLeftDecodesNoRoomPicture) {
  auto& cache = h.backend().drawer().pictures();
  h.world().Service<PictureWarmup>().SetPreparer([&cache] { return &cache; });
  std::vector<std::string> decodedByAFrame;
  cache.SetUploadObserver([&](const std::string& file, bool ahead) {
    if (!ahead) decodedByAFrame.push_back(file);
  });
  auto frame = [&] {
    h.Step();
    Draw();
    cache.Prepare();
  };
  auto move = [&](const char* button) {
    ASSERT_TRUE(h.Tap(button));
    Draw();
    cache.Prepare();
    for (int i = 0; i < 120 && !h.InputOpen(); ++i) frame();
    // A moment on the new wall, as a player looks around.
    Testing::SettleWarmup(cache, frame);
  };
  StartAtTheCounter();
  Testing::SettleWarmup(cache, frame);
  ASSERT_EQ(cache.pending(), 0u);

  // Past the showcase (which the counter's list names as a whole) and straight back to it.
  move("RightMoveButton");
  ASSERT_NE(h.Find("Showcase"), nullptr);
  move("RightMoveButton");
  ASSERT_EQ(h.Find("Showcase"), nullptr);
  decodedByAFrame.clear();
  move("LeftMoveButton");
  ASSERT_NE(h.Find("Showcase"), nullptr);
  for (const auto& file : decodedByAFrame)
    EXPECT_EQ(file.find("/sprites/rooms/"), std::string::npos) << file << " was let go and decoded again";
}

}  // namespace

// Without a preparer (headless play) nothing is worked out; one that comes later gets the asks
// of the rooms still on screen, as if it had been there from the start.
TEST_F(NeighbourWarm, APreparerSetLaterGetsTheAsksMadeBeforeIt) {
  StartAtTheCounter();
  h.world().Service<PictureWarmup>().SetPreparer([this] { return &preparer; });
  ASSERT_EQ(preparer.lists.size(), 1u);
  for (const char* room : {"sprites/rooms/Window/", "sprites/rooms/Showcase/", "sprites/rooms/Drawer/"})
    EXPECT_TRUE(preparer.Names(room)) << room;
}
