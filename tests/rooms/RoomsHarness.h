#pragma once
#include <string>

#include "items/ItemsHarness.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "rooms/RegisterRooms.h"
#include "state/InputManager.h"

namespace Brennik::Scripts::Testing {

// Logs the room flags of the gate at the moments a room lives through, so tests can see the
// gate's state from inside a move: "GateProbe <object> <step>: loading=L destroying=D".
class GateProbe : public Platform::Component {
 public:
  void Awake() override { Write("Awake"); }
  void Start() override { Write("Start"); }
  void OnDestroy() override { Write("OnDestroy"); }

 private:
  void Write(const char* step) {
    auto* gate = State::InputManager::Registered();
    if (!gate) return;
    Platform::Debug::Log("GateProbe " + gameObject()->transform()->root()->gameObject()->name() + " " + step +
                         ": loading=" + std::to_string(gate->IsLoadingRoom()) +
                         " destroying=" + std::to_string(gate->IsDestroyingRoom()));
  }
};

inline Brennik::Testing::Harness::Options RoomsOptions(
    std::function<void(Platform::ComponentRegistry&)> more = nullptr) {
  return RoomsFixtureOptions([more](Platform::ComponentRegistry& r) {
    RegisterRoomsComponents(r);
    r.Add<GateProbe>("GateProbe");
    if (more) more(r);
  });
}

}  // namespace Brennik::Scripts::Testing
