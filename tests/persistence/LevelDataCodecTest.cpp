/*
 * Checks that level records survive the trip between MyLevelData and the binary save format, and
 * that damaged bytes are reported as errors. Fixture files anchor the format: they are decoded,
 * compared with their JSON twins and encoded again to the same bytes. Records built in code then
 * cover values and sizes beyond the fixtures. The last tests cut and corrupt a fixture to see that
 * the decoder either fails with a message or returns a record that can be written again.
 */
#include "persistence/LevelDataCodec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "persistence/LevelDataJson.h"

namespace mh {
namespace {

std::filesystem::path fixturePath(const std::string& name) {
  return std::filesystem::path(MH_TEST_DATA_DIR) / "save-records" / name;
}

// The file is read as char and copied over, since std::byte does not convert implicitly from char.
// A file that cannot be opened gives an empty vector, which then fails in the decoder.
std::vector<std::byte> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(chars.size());
  std::memcpy(bytes.data(), chars.data(), chars.size());
  return bytes;
}

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const char* const kFixtures[] = {"empty", "three-objects", "null-layer-names", "other-library-name"};
// Leaves out other-library-name, so the byte-for-byte promise is tested only for these three.
const char* const kSingleLibraryFixtures[] = {"empty", "three-objects", "null-layer-names"};

TEST(LevelDataCodec, EveryFixtureReadsToItsJson) {
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    auto decoded = decodeLevelData(readBytes(fixturePath(std::string(name) + ".dat")));
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    // The expected JSON goes through the same strict reader, so floats compare as 32-bit values.
    auto expected = levelDataFromJson(readText(fixturePath(std::string(name) + ".json")));
    ASSERT_TRUE(expected.ok()) << expected.error();
    EXPECT_EQ(decoded.value().record, expected.value());
  }
}

TEST(LevelDataCodec, WritingAFixturesRecordGivesTheFixtureByteForByte) {
  for (const char* name : kSingleLibraryFixtures) {
    SCOPED_TRACE(name);
    const std::vector<std::byte> original = readBytes(fixturePath(std::string(name) + ".dat"));
    auto decoded = decodeLevelData(original);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    // The decoded library name is passed back in because it is part of the bytes; the default name
    // would only do for files that carry the same one.
    EXPECT_EQ(encodeLevelData(decoded.value().record, decoded.value().libraryName), original);
  }
}

TEST(LevelDataCodec, ReportsTheLibraryThatNamesTheRecordClass) {
  auto peer = decodeLevelData(readBytes(fixturePath("three-objects.dat")));
  ASSERT_TRUE(peer.ok());
  EXPECT_EQ(peer.value().libraryName, "peer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  auto other = decodeLevelData(readBytes(fixturePath("other-library-name.dat")));
  ASSERT_TRUE(other.ok()) << other.error();
  EXPECT_EQ(other.value().libraryName, "Game.Rooms, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null");
}

TEST(LevelDataCodec, ConstructorSizesEveryArrayAndZeroesIt) {
  // The counts size, in order, the per-object arrays, the structure, the generators, the switchers
  // and the state changers. All five differ, so two swapped arguments would show as a wrong
  // length.
  const MyLevelData record(3, 5, 2, 4, 1);
  EXPECT_EQ(record.arrayOfPositionsX, std::vector<float>(3, 0.0f));
  EXPECT_EQ(record.arrayOfPositionsZ, std::vector<float>(3, 0.0f));
  EXPECT_EQ(record.arrayOfBaseSortingOrder, std::vector<std::int32_t>(3, 0));
  // The names start as nulls, not as empty strings; the format keeps the two apart.
  EXPECT_EQ(record.arrayOfSortingLayerName, std::vector<std::optional<std::string>>(3));
  EXPECT_EQ(record.arrayOfActiveStatus, std::vector<bool>(3, false));
  EXPECT_EQ(record.arrayOfStructure, std::vector<serializationInfo>(5));
  EXPECT_EQ(record.arrayOfGeneratorObjectUsed, std::vector<std::int32_t>(2, 0));
  EXPECT_EQ(record.arrayOfSwitcherObjectsUsed, std::vector<bool>(4, false));
  EXPECT_EQ(record.arrayOfStateChangerObjectsUsed, std::vector<std::int32_t>(1, 0));
  EXPECT_EQ(record.CameraX, 0.0f);
  EXPECT_THROW(MyLevelData(-1, 0, 0, 0, 0), std::invalid_argument);
}

TEST(LevelDataCodec, RoundTripsWhatTheFixturesDoNotShow) {
  MyLevelData record(2, 1, 0, 0, 0);
  record.arrayOfPositionsY.reset();  // a null array
  record.arrayOfStructure.reset();
  // The sign of zero and the smallest denormal are lost if a float passes through rounding or text
  // on its way.
  record.arrayOfPositionsX = std::vector<float>{-0.0f, std::numeric_limits<float>::denorm_min()};
  record.arrayOfBaseSortingOrder = std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(), 7};
  // 300 nulls need the long null-run record; empty and non-ASCII strings; a long string needs a
  // two-byte length prefix.
  std::vector<std::optional<std::string>> names(300);
  // The empty string appears twice, here and at the end, so a repeated string value is covered as
  // well.
  names.push_back("");
  names.push_back("Kuchenbl\xC3\xA4tter \xF0\x9F\x8D\xB0");
  names.push_back(std::string(200, 'x'));
  names.push_back("");
  record.arrayOfSortingLayerName = names;
  record.CameraX = -1e30f;

  auto decoded = decodeLevelData(encodeLevelData(record));
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value().record, record);
  EXPECT_EQ(decoded.value().libraryName, kGameLibraryName);
  // -0.0f compares equal to 0.0f, so the record comparison above cannot notice a lost sign.
  EXPECT_TRUE(std::signbit(decoded.value().record.arrayOfPositionsX->at(0)));
}

// Thousands of objects: the reader's object table grows over many blocks and index sizes, with
// ids counting up for arrays and strings and down for the parent links.
TEST(LevelDataCodec, RoundTripsARoomOfThousandsOfObjects) {
  constexpr std::int32_t kObjects = 3000;
  MyLevelData record(kObjects, kObjects, 3, 2, 1);
  const char* const layers[] = {"Default", "Drag_Layer", "Character_Layer"};
  // Every fourth name is null, so nulls and strings alternate. The second structure value is i / 2
  // - 1: objects 0 and 1 get -1, and object 5 gets 1, so it always lies below the object's own
  // index.
  for (std::int32_t i = 0; i < kObjects; ++i) {
    const auto at = static_cast<std::size_t>(i);
    (*record.arrayOfPositionsX)[at] = static_cast<float>(i) * 0.25f;
    (*record.arrayOfBaseSortingOrder)[at] = -i;
    (*record.arrayOfSortingLayerName)[at] = i % 4 == 0 ? std::nullopt : std::optional<std::string>(layers[i % 3]);
    (*record.arrayOfActiveStatus)[at] = i % 3 == 0;
    (*record.arrayOfStructure)[at] = {i, i / 2 - 1};
  }
  auto decoded = decodeLevelData(encodeLevelData(record));
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value().record, record);
}

TEST(LevelDataCodec, EveryTruncationOfAFixtureIsAnError) {
  const std::vector<std::byte> original = readBytes(fixturePath("null-layer-names.dat"));
  // Stops one short of the full size, because the whole file is valid. Length 0 covers empty
  // input.
  for (std::size_t length = 0; length < original.size(); ++length) {
    auto decoded = decodeLevelData(std::span(original).first(length));
    EXPECT_FALSE(decoded.ok()) << "truncated at " << length;
    if (decoded.ok()) break;
  }
}

TEST(LevelDataCodec, FlippedBytesGiveAnErrorOrAUsableRecord) {
  const std::vector<std::byte> original = readBytes(fixturePath("null-layer-names.dat"));
  // The fixed seed repeats the same damage on each run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> position(0, original.size() - 1);
  // The mask starts at 1 because XOR with 0 would leave the byte as it was.
  std::uniform_int_distribution<int> mask(1, 255);
  int usable = 0;
  for (int round = 0; round < 4000; ++round) {
    std::vector<std::byte> damaged = original;
    // Rounds cycle through one, two and three flips. Positions are drawn independently, so two
    // flips may hit the same byte.
    const int flips = 1 + round % 3;
    for (int i = 0; i < flips; ++i) damaged[position(random)] ^= static_cast<std::byte>(mask(random));
    auto decoded = decodeLevelData(damaged);
    if (!decoded.ok()) {
      EXPECT_FALSE(decoded.error().empty());
      continue;
    }
    ++usable;
    // A record that reads must also print and write again.
    EXPECT_FALSE(levelDataToJson(decoded.value().record).empty());
    EXPECT_TRUE(decodeLevelData(encodeLevelData(decoded.value().record)).ok());
  }
  // Without this, a decoder that rejected every damaged input would pass, and the checks on usable
  // records would never have run.
  EXPECT_GT(usable, 0);  // flips inside float values still read
}

}  // namespace
}  // namespace mh
