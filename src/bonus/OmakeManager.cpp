/*
 * Runs one spot-the-difference level: a tap is checked against the level, the difference is marked
 * found with a sound and its check marks, and the find that completes the set brings up the clear
 * overlay. _omakeLevel picks which of the two dictionaries is used; the other is left untouched.
 * Awake clears the flags and marks that later taps build on, so it has to come before them.
 */
#include "bonus/OmakeManager.h"

#include <stdexcept>

#include "audio/AudioManager.h"
#include "platform/core/Needs.h"
#include "platform/core/World.h"
#include "platform/data/Instantiate.h"

namespace Brennik::Scripts::UI::Title::Omake {
using namespace Platform;

namespace {
template <class Name>
void ResetSets(OrderedDict<Name, OmakeManager::FindSet>& sets) {
  for (auto& [name, set] : sets) {
    set.isFind = false;
    for (auto& mark : set.displayCheckMark)
      if (auto* o = mark.Get()) o->SetActive(false);
  }
}

template <class Name>
void RevealSets(OrderedDict<Name, OmakeManager::FindSet>& sets) {
  for (auto& [name, set] : sets) {
    set.isFind = true;
    for (auto& mark : set.displayCheckMark)
      if (auto* o = mark.Get()) o->SetActive(true);
  }
}

template <class Name>
bool AllFound(const OrderedDict<Name, OmakeManager::FindSet>& sets) {
  // An empty dictionary counts as all found, but Find throws for a missing name before it gets as
  // far as asking.
  for (const auto& [name, set] : sets)
    if (!set.isFind) return false;
  return true;
}

[[noreturn]] void BadLevel(OmakeLevelType level) {
  throw ArgumentOutOfRange("_omakeLevel", static_cast<long long>(level));
}
}  // namespace

void OmakeManager::Awake() {
  SetSingleton();
  switch (_omakeLevel) {
    case OmakeLevelType::Easy:
      ResetSets(easyFindSets);
      return;
    case OmakeLevelType::Difficult:
      ResetSets(difficultFindSets);
      return;
  }
  // Reached only when the stored value is neither enumerator, since both cases return.
  BadLevel(_omakeLevel);
}

void OmakeManager::RequireLevel(OmakeLevelType kind, std::string_view mistakeName) const {
  // An undefined level is reported as out of range before the comparison, so it never shows up as
  // a mismatch. With the level set to Easy, a tap on Book arrives with kind Difficult and throws
  // below.
  if (!IsDefined(_omakeLevel)) BadLevel(_omakeLevel);
  if (_omakeLevel == kind) return;
  throw std::invalid_argument(Platform::NeedsMessage(
      *this, "plays the " + std::string(EnumName(_omakeLevel)) + " level; " + std::string(mistakeName) +
                 " is a difference of the " + std::string(EnumName(kind)) + " level"));
}

void OmakeManager::OnFind(EasyMistakeName mistakeName) {
  RequireLevel(OmakeLevelType::Easy, EnumName(mistakeName, "mistakeName"));
  Find(easyFindSets, mistakeName);
}

void OmakeManager::OnFind(DifficultMistakeName mistakeName) {
  RequireLevel(OmakeLevelType::Difficult, EnumName(mistakeName, "mistakeName"));
  Find(difficultFindSets, mistakeName);
}

template <class Name>
void OmakeManager::Find(OrderedDict<Name, FindSet>& sets, Name mistakeName) {
  FindSet* set = sets.TryGet(mistakeName);
  if (!set)
    throw std::out_of_range(
        Platform::NeedsMessage(*this, "has no difference named " + std::string(EnumName(mistakeName))));
  // A repeated tap stops here, so neither the sound nor the overlay comes twice. After
  // DisplayAllAnswer every flag is set, and later taps end here too.
  if (set->isFind) return;
  if (auto* audio = Audio::AudioManager::Instance()) audio->SEPlayOneShot(_correctClip);
  // Must be set before IsClearAnswer reads the flags, or the last find would not complete the
  // level.
  set->isFind = true;
  for (auto& mark : set->displayCheckMark)
    if (auto* o = mark.Get()) o->SetActive(true);
  if (!IsClearAnswer()) return;
  if (!_omakeClearPrefab) Platform::ThrowNeeds(*this, "_omakeClearPrefab is not set");
  GameObject* parent = gameObject()->parent();
  Instantiate(GetWorld(), _omakeClearPrefab, parent ? parent->transform() : nullptr);
}

bool OmakeManager::IsClearAnswer() const {
  switch (_omakeLevel) {
    case OmakeLevelType::Easy:
      return AllFound(easyFindSets);
    case OmakeLevelType::Difficult:
      return AllFound(difficultFindSets);
  }
  BadLevel(_omakeLevel);
}

void OmakeManager::DisplayAllAnswer() {
  switch (_omakeLevel) {
    case OmakeLevelType::Easy:
      RevealSets(easyFindSets);
      return;
    case OmakeLevelType::Difficult:
      RevealSets(difficultFindSets);
      return;
  }
  BadLevel(_omakeLevel);
}

}  // namespace Brennik::Scripts::UI::Title::Omake
