// One frame of the world's own walks (starts, updates, end of frame) over a scene of N still
// components and 16 that update: the walks follow the components that act, not the scene's size.
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace {

using namespace Brennik::Platform;

struct Still : Component {};

struct Ticking : Component {
  int ticks = 0;
  void Update() override { ++ticks; }
};

void BM_WorldFrame(benchmark::State& state) {
  World w;
  const int still = static_cast<int>(state.range(0));
  for (int i = 0; i < still; ++i) w.Spawn("still")->AddComponent<Still>();
  std::vector<Ticking*> ticking;
  for (int i = 0; i < 16; ++i) ticking.push_back(w.Spawn("ticking")->AddComponent<Ticking>());
  // The first frames start everything and learn which components have no update of their own.
  for (int i = 0; i < 3; ++i) {
    w.BeginFrame(1 / 60.f);
    w.RunStarts();
    w.RunUpdates();
    w.EndOfFrame();
  }
  for (auto _ : state) {
    w.BeginFrame(1 / 60.f);
    w.RunStarts();
    w.RunUpdates();
    w.EndOfFrame();
  }
  if (ticking.front()->ticks < static_cast<int>(state.iterations())) state.SkipWithError("an update did not run");
  state.counters["components"] = still + 16;
}
BENCHMARK(BM_WorldFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
