/*
 * Fixes the inventory items and pairs each with the text name used wherever the enum is handled by
 * name.
 */
#pragma once
#include <span>

#include "platform/core/Enum.h"

namespace Brennik::Scripts::State {

// The items of the inventory, with their fixed numbers.
enum class ItemName {
  Money = 0,
  Milk = 1,
  Bottle = 2,
  PhotoA = 3,
  PhotoB = 4,
  Hammer = 5,
  Charging_Cable = 6,
  Medal_Blue = 7,
  Medal_Brown = 8,
  Medal_Green = 9,
  Binoculars = 10,
  Driver = 11,
};

// StateManager accepts saved first-get flags only with one entry per member. With a thirteenth
// row, a save of twelve counts as damaged and all the flags restart as false.
inline constexpr Platform::EnumEntry<ItemName> kItemNameMembers[] = {
    {ItemName::Money, "Money"},
    {ItemName::Milk, "Milk"},
    {ItemName::Bottle, "Bottle"},
    {ItemName::PhotoA, "PhotoA"},
    {ItemName::PhotoB, "PhotoB"},
    {ItemName::Hammer, "Hammer"},
    {ItemName::Charging_Cable, "Charging_Cable"},
    {ItemName::Medal_Blue, "Medal_Blue"},
    {ItemName::Medal_Brown, "Medal_Brown"},
    {ItemName::Medal_Green, "Medal_Green"},
    {ItemName::Binoculars, "Binoculars"},
    {ItemName::Driver, "Driver"},
};
// The parameter only picks the overload for this enum; its value is not read.
constexpr std::span<const Platform::EnumEntry<ItemName>> EnumMembers(ItemName) { return kItemNameMembers; }

}  // namespace Brennik::Scripts::State
