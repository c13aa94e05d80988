/*
 * Checks that a number in the data which does not fit its field's type is reported and not cut to
 * size. The first test gives single JSON values to the codecs through ReadAs and compares the
 * value or the message. The second runs the whole content check on two scene files, where one
 * number fails while the file is parsed and the other only when its field is read.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "TestComponents.h"
#include "platform/app/Application.h"
#include "platform/data/Check.h"
#include "platform/data/Codec.h"
#include "platform/data/ReadContext.h"

using namespace Brennik::Platform;

namespace {

// The value read from `json`, or the reader's message.
template <class T>
std::pair<std::optional<T>, std::string> ReadAs(const std::string& json) {
  // Check mode needs no world, so a codec can be tried with nothing but an empty Assets and a
  // context.
  Assets assets;
  ReadContext ctx(ReadContext::Mode::Check, assets, nullptr);
  T out{};
  try {
    Codec<T>::Read(Json::parse(json), out, ctx);
    // One half of the pair tells the outcome: a value comes with an empty message, and a message
    // comes without a value.
    return {out, ""};
  } catch (const DataError& e) {
    return {std::nullopt, e.what()};
  }
}

}  // namespace

TEST(NumberRanges, EditorNumbersOutsideTheirFieldsTypeAreErrors) {
  struct Case {
    std::string json;
    // A double holds every 32-bit whole number exactly, so the casts back to int below lose
    // nothing.
    std::optional<double> value;  // nullopt: an error
    std::string message;
  };
  // Both limits of int are allowed and the next number on either side is not. Some values would
  // look harmless if merely cut to 32 bits: 4294967299 is 2^32 + 3 and would become 3, and
  // 18446744073709551615 would become -1. A fraction of zero is accepted, so 3.0 is 3, but 1.5
  // gets a message of its own.
  const Case ints[] = {
      {"2147483647", 2147483647, ""},
      {"-2147483648", -2147483648.0, ""},
      {"3.0", 3, ""},
      {"4294967299", std::nullopt, "4294967299 is out of range (-2147483648 to 2147483647)"},
      {"-2147483649", std::nullopt, "out of range"},
      {"18446744073709551615", std::nullopt, "out of range"},
      {"1e37", std::nullopt, "1e+37 is out of range"},
      {"2147483648.0", std::nullopt, "out of range"},
      {"1.5", std::nullopt, "expected a whole number, got a number"},
  };
  for (const Case& c : ints) {
    const auto [v, message] = ReadAs<int>(c.json);
    if (c.value) {
      EXPECT_EQ(v, std::optional<int>(int(*c.value))) << c.json << ": " << message;
    } else {
      // The streamed part is evaluated only when the expectation fails, that is when there is a
      // value, so the optional is not read while empty.
      EXPECT_FALSE(v) << c.json << " read as " << *v;
      EXPECT_NE(message.find(c.message), std::string::npos) << c.json << ": " << message;
    }
  }
  const auto [u, uMessage] = ReadAs<std::uint8_t>("256");
  // Turned into an int because a byte would be printed as a character.
  EXPECT_FALSE(u) << "256 read as a byte: " << int(*u);
  EXPECT_NE(uMessage.find("out of range (0 to 255)"), std::string::npos) << uMessage;

  // 1e300 fits a double but not a float, whose largest value is about 3.4e38, so it passes the
  // JSON parser and must be stopped by the codec.
  const Case floats[] = {
      {"1e38", 1e38, ""},
      {"-2.5", -2.5, ""},
      {"1e300", std::nullopt, "1e+300 is out of range for a number"},
      {"-1e300", std::nullopt, "out of range"},
  };
  for (const Case& c : floats) {
    const auto [v, message] = ReadAs<float>(c.json);
    if (c.value) {
      EXPECT_EQ(v, std::optional<float>(float(*c.value))) << c.json << ": " << message;
    } else {
      EXPECT_FALSE(v) << c.json << " read as " << *v;
      EXPECT_NE(message.find(c.message), std::string::npos) << c.json << ": " << message;
    }
    // The same number as the second part of a vector must be accepted or refused just as it is
    // alone.
    const auto [vec, vecMessage] = ReadAs<Vector2>("[0, " + c.json + "]");
    EXPECT_EQ(vec.has_value(), c.value.has_value()) << "in a vector: " << c.json << ": " << vecMessage;
  }
}

TEST(NumberRanges, ANumberBeyondADoubleIsAnErrorOfItsFileAndTheCheckGoesOn) {
  const auto root = std::filesystem::temp_directory_path() / ("number-range-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "scenes");
  std::ofstream(root / "scenes/A.json") << "{\"objects\": [\n  {\"name\": \"Box\",\n   \"components\": "
                                           "[{\"type\": \"Holder\", \"count\": 1e999}]}\n]}\n";
  std::ofstream(root / "scenes/B.json")
      << R"({"objects": [{"name": "Box", "components": [{"type": "Holder", "count": 4294967299}]}]})";
  ComponentRegistry registry;
  Application::RegisterAll(registry, DataFixtures::RegisterFixtureComponents);
  CheckReport report;
  ASSERT_NO_THROW(report = CheckAssets(root, registry));
  // A scene with an error still counts as a scene.
  EXPECT_EQ(report.scenes, 2);
  // Ends the test on a wrong count, because the lines below read both entries.
  ASSERT_EQ(report.errors.size(), 2u);
  EXPECT_EQ(report.errors[0], "scenes/A.json: line 3: number overflow parsing '1e999'");
  EXPECT_EQ(report.errors[1],
            "scenes/B.json: object \"Box\", component Holder, field \"count\": 4294967299 is out of range "
            "(-2147483648 to 2147483647)");
  std::filesystem::remove_all(root);
}
