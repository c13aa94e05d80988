#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "state/Singleton.h"

namespace Brennik::Scripts::State {

// The input gate: while any lock ID is held, or a scene or room change is under way, or (with
// none of those) a scripted animation plays, the UI event-system object is switched off and with
// it every touch. Lives for the whole run.
class InputManager : public Singleton<InputManager> {
 public:
  bool canInput = true;
  bool isAnimating = false;
  bool isLoadingScene = false;
  bool isLoadingRoom = false;
  bool isDestroyingRoom = false;
  bool canMoveRoom = true;  // read by the move buttons; not part of the gate
  std::vector<int> lockObjectIDs;
  Platform::Ref<Platform::GameObject> _eventSystemObj;

  static void Fields(Platform::FieldList<InputManager>& f) { f.Add("_eventSystemObj", &InputManager::_eventSystemObj); }

  static InputManager* Instance() { return Singleton<InputManager>::Instance(); }

  bool CanInput() const { return canInput; }
  bool IsAnimating() const { return isAnimating; }
  bool IsLoadingScene() const { return isLoadingScene; }
  bool IsLoadingRoom() const { return isLoadingRoom; }
  bool IsDestroyingRoom() const { return isDestroyingRoom; }
  bool CanMoveRoom() const { return canMoveRoom; }

  // Applies the value to the event-system object at once, without evaluating the gate.
  void SetCanInput(bool value);
  // Each stores the value, then evaluates the gate.
  void SetIsAnimating(bool value);
  void SetIsLoadingScene(bool value);
  void SetIsLoadingRoom(bool value);
  void SetIsDestroyingRoom(bool value);
  void SetCanMoveRoom(bool value);

  // An ID already held changes nothing (and evaluates nothing).
  void AddLockID(int lockObjectID);
  // Removes the ID if held, then evaluates the gate in either case.
  void RemoveLockID(int lockObjectID);

  // Our runtime tracks one pointer only; the switch is kept so the intent stays visible.
  bool multiTouchEnabled() const { return multiTouchEnabled_; }

  void Awake() override;

 private:
  void EvaluateCanInput();
  void ApplyToEventSystem();
  bool multiTouchEnabled_ = true;
};

}  // namespace Brennik::Scripts::State
