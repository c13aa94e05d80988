#pragma once
#include <span>
#include <string>
#include <vector>

#include "bonus/OmakeLevelType.h"
#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/OrderedDict.h"
#include "platform/core/Ref.h"
#include "platform/data/Codec.h"
#include "state/Singleton.h"

namespace Brennik::Scripts::UI::Title::Omake {

// One level of the bonus game: which of its differences have been found, their check marks, and
// the clear overlay once all are found. Nothing is saved; a new level canvas starts from nothing.
class OmakeManager : public State::SerializedSingleton<OmakeManager> {
 public:
  enum class EasyMistakeName { Cup = 0, Fork = 1, Logo = 2 };
  enum class DifficultMistakeName { Book = 0, Yogurt = 1, Drink = 2, Table = 3, Caw = 4 };

  // One difference: found or not, and the check marks shown once it is.
  struct FindSet {
    bool isFind = false;
    std::vector<Platform::Ref<Platform::GameObject>> displayCheckMark;
    static void Fields(Platform::FieldList<FindSet>& f) {
      f.Add("isFind", &FindSet::isFind).Add("displayCheckMark", &FindSet::displayCheckMark);
    }
  };

  Platform::Template _omakeClearPrefab;
  Platform::AudioClip _correctClip;
  OmakeLevelType _omakeLevel = OmakeLevelType::Easy;
  Platform::OrderedDict<EasyMistakeName, FindSet> easyFindSets;
  Platform::OrderedDict<DifficultMistakeName, FindSet> difficultFindSets;

  static void Fields(Platform::FieldList<OmakeManager>& f) {
    f.Add("_omakeClearPrefab", &OmakeManager::_omakeClearPrefab)
        .Add("_correctClip", &OmakeManager::_correctClip)
        .Add("_omakeLevel", &OmakeManager::_omakeLevel)
        .Add("easyFindSets", &OmakeManager::easyFindSets)
        .Add("difficultFindSets", &OmakeManager::difficultFindSets);
  }

  static OmakeManager* Instance() { return State::SerializedSingleton<OmakeManager>::Instance(); }

  // A difference of this manager's level was tapped. A name of the other level's kind is refused
  // (std::invalid_argument); a name the level's dictionary lacks is refused (std::out_of_range).
  void OnFind(EasyMistakeName mistakeName);
  void OnFind(DifficultMistakeName mistakeName);
  // Marks every difference found and shows every check mark: no sound, no clear overlay.
  void DisplayAllAnswer();

  void Awake() override;

 private:
  template <class Name>
  void Find(Platform::OrderedDict<Name, FindSet>& sets, Name mistakeName);
  bool IsClearAnswer() const;
  void RequireLevel(OmakeLevelType kind, std::string_view mistakeName) const;
};

inline constexpr Platform::EnumEntry<OmakeManager::EasyMistakeName> kEasyMistakeNameMembers[] = {
    {OmakeManager::EasyMistakeName::Cup, "Cup"},
    {OmakeManager::EasyMistakeName::Fork, "Fork"},
    {OmakeManager::EasyMistakeName::Logo, "Logo"}};
constexpr std::span<const Platform::EnumEntry<OmakeManager::EasyMistakeName>> EnumMembers(
    OmakeManager::EasyMistakeName) {
  return kEasyMistakeNameMembers;
}
inline constexpr Platform::EnumEntry<OmakeManager::DifficultMistakeName> kDifficultMistakeNameMembers[] = {
    {OmakeManager::DifficultMistakeName::Book, "Book"},
    {OmakeManager::DifficultMistakeName::Yogurt, "Yogurt"},
    {OmakeManager::DifficultMistakeName::Drink, "Drink"},
    {OmakeManager::DifficultMistakeName::Table, "Table"},
    {OmakeManager::DifficultMistakeName::Caw, "Caw"}};
constexpr std::span<const Platform::EnumEntry<OmakeManager::DifficultMistakeName>> EnumMembers(
    OmakeManager::DifficultMistakeName) {
  return kDifficultMistakeNameMembers;
}

}  // namespace Brennik::Scripts::UI::Title::Omake
