/*
 * Checks the text form of a save record in both directions: records print in the exact layout of
 * the fixture, and parsing that text gives the same values back. Floats get the closest attention,
 * because the shortest text must still restore the same 32 bits, and negative zero, NaN and the
 * infinities each need their own handling. The last test damages a valid record one edit at a time
 * and looks for the message that names the damage.
 */
#include "persistence/LevelDataJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/core/BitCast.h"

namespace mh {
namespace {

// Binary mode keeps line endings as they are on disk, which the exact text comparison relies on. A
// fixture that cannot be opened gives an empty string, not an error.
std::string fixtureText(const std::string& name) {
  std::ifstream in(std::filesystem::path(MH_TEST_DATA_DIR) / "save-records" / name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LevelDataJson, PrintsInTheFixtureLayout) {
  // This fixture's floats are all short, so its text is exactly what we print.
  const std::string expected = fixtureText("three-objects.json");
  auto record = levelDataFromJson(expected);
  ASSERT_TRUE(record.ok()) << record.error();
  EXPECT_EQ(levelDataToJson(record.value()), expected);
}

TEST(LevelDataJson, PrintsNullArraysAndNullStrings) {
  MyLevelData record(1, 0, 0, 0, 0);
  // An absent array is not an empty one: reset makes it print as null instead of [].
  record.arrayOfPositionsX.reset();
  const std::string json = levelDataToJson(record);
  EXPECT_NE(json.find("\"arrayOfPositionsX\":null,\n"), std::string::npos);
  // The count of 1 passed to the constructor gives one layer name, which starts out null.
  EXPECT_NE(json.find("\"arrayOfSortingLayerName\":[null],\n"), std::string::npos);
  EXPECT_NE(json.find("\"CameraX\":0\n}\n"), std::string::npos);
}

TEST(LevelDataJson, FloatsPrintShortestAndReadBackExactly) {
  struct Row {
    float value;
    const char* text;
  };
  // The edges of the type are among these: 3.4028235e38 is the largest finite float, 1e-45 reads
  // as the smallest positive one, and 16777216 is 2^24, past which not every whole number fits a
  // float.
  const Row rows[] = {{0.1f, "0.1"},          {-0.019f, "-0.019"},      {1.0f, "1"},
                      {-0.0f, "-0"},          {4.75f, "4.75"},          {-2.0106514f, "-2.0106514"},
                      {3.4028235e38f, "3.4028235e+38"}, {1e-45f, "1e-45"}, {16777216.0f, "16777216"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(shortestSingleText(row.value), row.text);
    MyLevelData record;
    record.CameraX = row.value;
    auto back = levelDataFromJson(levelDataToJson(record));
    ASSERT_TRUE(back.ok()) << back.error();
    // Compares bits because 0.0f == -0.0f is true, so a lost sign would pass a plain comparison.
    EXPECT_EQ(bitCast<std::uint32_t>(back.value().CameraX), bitCast<std::uint32_t>(row.value));
  }
}

TEST(LevelDataJson, NegativeZeroKeepsItsSign) {
  MyLevelData record;
  record.CameraX = -0.0f;
  const std::string json = levelDataToJson(record);
  // The record writes -0.0 although shortestSingleText gives "-0": a reader that takes a number
  // without a point as an integer would lose the sign.
  EXPECT_NE(json.find("\"CameraX\":-0.0\n"), std::string::npos);
  auto back = levelDataFromJson(json);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_TRUE(std::signbit(back.value().CameraX));
}

TEST(LevelDataJson, NonFiniteFloatsTravelAsStrings) {
  MyLevelData record(3, 0, 0, 0, 0);
  // JSON has no number for these three values, so they are written as quoted words and turned back
  // into floats on reading.
  record.arrayOfPositionsX = std::vector<float>{std::numeric_limits<float>::quiet_NaN(),
                                                std::numeric_limits<float>::infinity(),
                                                -std::numeric_limits<float>::infinity()};
  const std::string json = levelDataToJson(record);
  EXPECT_NE(json.find("[\"NaN\",\"Infinity\",\"-Infinity\"]"), std::string::npos);
  auto back = levelDataFromJson(json);
  ASSERT_TRUE(back.ok()) << back.error();
  // NaN is unequal even to itself, so only isnan can check it.
  EXPECT_TRUE(std::isnan(back.value().arrayOfPositionsX->at(0)));
  EXPECT_EQ(back.value().arrayOfPositionsX->at(2), -std::numeric_limits<float>::infinity());
}

TEST(LevelDataJson, RejectsJsonThatIsNotASaveRecord) {
  const std::string valid = fixtureText("three-objects.json");
  // Replaces the first occurrence only. If the fixture no longer contains the searched text, find
  // returns npos and replace throws, so a stale edit cannot pass unnoticed.
  auto edited = [&](const std::string& from, const std::string& to) {
    std::string text = valid;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Row {
    const char* name;
    std::string text;
    const char* messagePart;
  };
  // Several rows sit just past a limit: 2147483648 is 2^31, one more than a 32-bit int holds, and
  // 3.4028236e38 lies beyond the point where rounding would still give the largest float. Renaming
  // CameraX both removes a member and adds one, and the unknown name is what gets reported.
  const Row rows[] = {
      {"not JSON", "{\"arrayOf", "not JSON"},
      {"not an object", "[1, 2]", "not an object"},
      {"missing member", edited("\"CameraX\":4.75", "\"Camera\":4.75"), "unknown member \"Camera\""},
      {"unknown member", edited("{", "{\"extra\":1,"), "unknown member \"extra\""},
      {"string in a float array", edited("[1.5,", "[\"a\","), "arrayOfPositionsX[0] is not a number"},
      {"float out of range", edited("[1.5,", "[1e39,"), "out of range for a 32-bit float"},
      {"float just past the largest", edited("[1.5,", "[3.4028236e38,"), "out of range for a 32-bit float"},
      {"fraction in an int array", edited("[377,", "[377.5,"), "arrayOfBaseSortingOrder[0] is not an integer"},
      {"int out of range", edited("[377,", "[2147483648,"), "out of range for a 32-bit integer"},
      {"number in a bool array", edited("[true,false,true]", "[1,false,true]"), "is not true or false"},
      {"number as a layer name", edited("\"Character_Layer\"", "5"), "is not a string or null"},
      {"link of three", edited("[0,-1]", "[0,-1,2]"), "arrayOfStructure[0] is not a pair"},
      {"null camera", edited("4.75", "null"), "CameraX is not a number"},
      {"object for an array", edited("[2]", "{}"), "arrayOfGeneratorObjectUsed is not an array or null"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto result = levelDataFromJson(row.text);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find(row.messagePart), std::string::npos) << result.error();
    // Errors must stay on one line, even when they quote the input.
    EXPECT_EQ(result.error().find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace mh
