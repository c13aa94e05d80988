// One tween step of 1,000 running sequences, each a panel-style show: an on-start step, a delay
// already past, one eased move looping back and forth, linked to its object.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"

namespace {

using namespace Brennik::Platform;

void BM_Advance1000Sequences(benchmark::State& state) {
  World w;
  auto& engine = w.Service<Tween::TweenEngine>();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    GameObject* o = w.Spawn("o");
    Transform& t = *o->transform();
    Tween::NewSequence(w)
        .OnStart([&t] {
          t.localPosition = {0, 0, 0};
        })
        .SetDelay(0.01f)
        .Append(Tween::DOLocalMove(t, {1, 2, 0}, 0.5f).SetEase(Tween::Ease::OutBack))
        .SetLoops(-1, Tween::LoopType::Yoyo)
        .SetLink(*o)
        .OnComplete([] {});
  }
  engine.Advance(1 / 60.f);  // past the delays
  for (auto _ : state) engine.Advance(1 / 60.f);
  if (engine.activeCount() != static_cast<std::size_t>(count)) state.SkipWithError("a sequence stopped");
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Advance1000Sequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same with a punch and a fade on a sprite, as buttons and faded sprites do.
void BM_Advance1000PunchAndFade(benchmark::State& state) {
  World w;
  auto& engine = w.Service<Tween::TweenEngine>();
  for (int i = 0; i < 1000; ++i) {
    GameObject* o = w.Spawn("o");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    Tween::NewSequence(w)
        .Append(Tween::DOPunchScale(*o->transform(), {-0.1f, 0.2f, 0}, 0.3f, 12, 1))
        .Append(Tween::DOFade(*sprite, 0, 0.3f))
        .SetLoops(-1)
        .SetLink(*o);
  }
  for (auto _ : state) engine.Advance(1 / 60.f);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Advance1000PunchAndFade)->Unit(benchmark::kMicrosecond);

}  // namespace
