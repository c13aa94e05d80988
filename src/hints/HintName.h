/*
 * Numbers the hint topics and gives each its name as text. The values run from 0 to 25 without
 * gaps and double as positions in the saved lists, so a topic has to keep its number.
 */
#pragma once
#include <span>

#include "platform/core/Enum.h"

namespace Brennik::Scripts::Hint {

// The hint topics; saved release lists are indexed by these values.
enum class HintName {
  // Stands for no topic, yet still takes position 0 in the saved lists.
  NoHint = 0,
  Balloon = 1,
  CawMark = 2,
  CoffeeCafe = 3,
  CoffeeCup = 4,
  Cookie = 5,
  Get_Binoculars = 6,
  Get_Bottle = 7,
  Get_ChargingCable = 8,
  Get_Driver = 9,
  Get_Hammer = 10,
  Get_Item = 11,
  Get_MedalBrown = 12,
  Get_MedalGreen = 13,
  Get_Milk = 14,
  Get_Money = 15,
  Get_PhotoA = 16,
  Get_PhotoB = 17,
  IceColor = 18,
  Medal = 19,
  Pudding = 20,
  Use_ChargingCable = 21,
  Use_Driver = 22,
  Use_Hammer = 23,
  Use_Milk = 24,
  Use_Money = 25,
};
// Keep this in ascending value order: release lists are written in the order topics were added
// from this table but read back by value. A saved list of another length is re-created with zeros,
// so adding a topic resets the releases.
inline constexpr Platform::EnumEntry<HintName> kHintNameMembers[] = {
    {HintName::NoHint, "NoHint"},
    {HintName::Balloon, "Balloon"},
    {HintName::CawMark, "CawMark"},
    {HintName::CoffeeCafe, "CoffeeCafe"},
    {HintName::CoffeeCup, "CoffeeCup"},
    {HintName::Cookie, "Cookie"},
    {HintName::Get_Binoculars, "Get_Binoculars"},
    {HintName::Get_Bottle, "Get_Bottle"},
    {HintName::Get_ChargingCable, "Get_ChargingCable"},
    {HintName::Get_Driver, "Get_Driver"},
    {HintName::Get_Hammer, "Get_Hammer"},
    {HintName::Get_Item, "Get_Item"},
    {HintName::Get_MedalBrown, "Get_MedalBrown"},
    {HintName::Get_MedalGreen, "Get_MedalGreen"},
    {HintName::Get_Milk, "Get_Milk"},
    {HintName::Get_Money, "Get_Money"},
    {HintName::Get_PhotoA, "Get_PhotoA"},
    {HintName::Get_PhotoB, "Get_PhotoB"},
    {HintName::IceColor, "IceColor"},
    {HintName::Medal, "Medal"},
    {HintName::Pudding, "Pudding"},
    {HintName::Use_ChargingCable, "Use_ChargingCable"},
    {HintName::Use_Driver, "Use_Driver"},
    {HintName::Use_Hammer, "Use_Hammer"},
    {HintName::Use_Milk, "Use_Milk"},
    {HintName::Use_Money, "Use_Money"},
};
// The argument's value is ignored; its type alone picks the overload.
constexpr std::span<const Platform::EnumEntry<HintName>> EnumMembers(HintName) { return kHintNameMembers; }

// Counts NoHint too, so the highest value is 25.
inline constexpr int kHintNameCount = 26;

}  // namespace Brennik::Scripts::Hint
