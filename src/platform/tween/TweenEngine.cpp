#include <algorithm>
#include <vector>

#include "platform/core/World.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenImpl.h"

namespace Brennik::Platform::Tween {

struct TweenEngine::State {
  // The engine owns its sequences; handles are weak, so a sequence is gone once it leaves here.
  std::vector<std::shared_ptr<Sequence::Impl>> sequences;
};

TweenEngine::TweenEngine(World& /*world*/) : state_(std::make_unique<State>()) {}
TweenEngine::~TweenEngine() = default;

Sequence TweenEngine::NewSequence() {
  auto impl = std::make_shared<Sequence::Impl>();
  state_->sequences.push_back(impl);
  return Sequence(impl);
}

void TweenEngine::Advance(float deltaTime) {
  auto& all = state_->sequences;
  // Sequences made during this step (in a callback) start at the next one.
  const std::size_t count = all.size();
  const double seconds = std::max(0.0f, deltaTime);
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<Sequence::Impl> s = all[i];  // kept alive while its callbacks run
    s->Advance(seconds);
  }
  std::erase_if(all, [](const std::shared_ptr<Sequence::Impl>& s) { return !s->active(); });
}

std::size_t TweenEngine::activeCount() const {
  return static_cast<std::size_t>(std::count_if(state_->sequences.begin(), state_->sequences.end(),
                                                [](const std::shared_ptr<Sequence::Impl>& s) { return s->active(); }));
}

Sequence NewSequence(World& world) { return world.Service<TweenEngine>().NewSequence(); }

}  // namespace Brennik::Platform::Tween
