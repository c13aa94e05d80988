#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "platform/core/Enum.h"

namespace Brennik::Testing {

// A few members with the gaps and names of saved progress states.
enum class Progress { NoSet = 0, doGetMilk = 100, doUseMilk = 105, IsClearMedalMystery = 1010 };
inline constexpr Platform::EnumEntry<Progress> kProgressMembers[] = {
    {Progress::NoSet, "NoSet"},
    {Progress::doGetMilk, "doGetMilk"},
    {Progress::doUseMilk, "doUseMilk"},
    {Progress::IsClearMedalMystery, "IsClearMedalMystery"}};
constexpr std::span<const Platform::EnumEntry<Progress>> EnumMembers(Progress) { return kProgressMembers; }

// A fresh folder for each test, removed afterwards.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "moocafe-save-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
};

}  // namespace Brennik::Testing
