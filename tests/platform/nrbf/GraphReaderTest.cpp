// The reader against streams that a standard writer could produce for a save record but that our
// writer never does (other record kinds, references in other orders), and against broken ones.
#include "platform/nrbf/GraphReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "persistence/LevelDataCodec.h"
#include "platform/core/BitCast.h"
#include "platform/nrbf/StreamWriter.h"

namespace mh::nrbf {
namespace {

// The id that levelDataStream gives its library record; the class layouts refer to it.
constexpr std::int32_t kLibrary = 2;

MemberType primitiveArrayOf(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, 0}; }

// The types stand in the order of kLevelDataMemberNames, and the tests pick members by that
// position: 0 to 3 are float arrays, 4, 8 and 10 Int32 arrays, 5 the strings, 6, 7 and 9 Boolean
// arrays, 11 the links and 12 the single float CameraX. Without types the layout carries names
// only.
ClassMetadata levelDataLayout(bool withTypes, std::string name = "MyLevelData") {
  ClassMetadata layout;
  layout.name = std::move(name);
  for (std::string_view member : kLevelDataMemberNames) layout.memberNames.emplace_back(member);
  if (withTypes) {
    const MemberType singles = primitiveArrayOf(PrimitiveType::Single);
    const MemberType ints = primitiveArrayOf(PrimitiveType::Int32);
    const MemberType bools = primitiveArrayOf(PrimitiveType::Boolean);
    // The Int32 here and in the links below is a filler: only primitives and arrays of them have a
    // primitive type in the stream.
    const MemberType strings{BinaryType::StringArray, PrimitiveType::Int32, {}, 0};
    const MemberType links{BinaryType::Class, PrimitiveType::Int32, "serializationInfo[]", kLibrary};
    const MemberType single{BinaryType::Primitive, PrimitiveType::Single, {}, 0};
    layout.memberTypes =
        std::vector<MemberType>{singles, singles, singles, singles, ints, strings, bools, bools, ints, bools, ints, links, single};
  }
  layout.libraryId = kLibrary;
  return layout;
}

ClassMetadata linkLayout(bool withTypes) {
  ClassMetadata layout{"serializationInfo", {"childIndex", "parentIndex"}, std::nullopt, kLibrary};
  const MemberType int32{BinaryType::Primitive, PrimitiveType::Int32, {}, 0};
  if (withTypes) layout.memberTypes = std::vector<MemberType>{int32, int32};
  return layout;
}

// The value is kept as its 32 bits, so -1 is stored as 0xFFFFFFFF.
Primitive int32Value(std::int32_t value) { return {PrimitiveType::Int32, static_cast<std::uint32_t>(value)}; }

// The defaults give a valid stream whose array members are all null, so a test sets only what it
// is about. Each id put in `arrays` should be defined by `objects`, unless the missing object is
// the point of the test.
struct StreamShape {
  bool withTypes = true;
  std::map<std::size_t, ObjectId> arrays;  // member index -> id of the array it refers to
  std::function<void(StreamWriter&)> objects = [](StreamWriter&) {};
  std::string className = "MyLevelData";
};

// Header, library, root record (members refer to `arrays`, the rest null), CameraX 1.5, then
// whatever `objects` writes, then the end record.
std::vector<std::byte> levelDataStream(const StreamShape& shape) {
  StreamWriter out;
  // The header names object 1 as the root, so the class record below must have that id.
  out.header(1);
  out.library(kLibrary, "Some.Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  const ClassMetadata layout = levelDataLayout(shape.withTypes, shape.className);
  if (shape.withTypes) {
    out.classWithMembersAndTypes(1, layout);
  } else {
    out.classWithMembers(1, layout);
  }
  // The first twelve members are objects and each takes a record, a reference or a null. The
  // thirteenth, CameraX, is a plain value and follows on its own.
  for (std::size_t member = 0; member < 12; ++member) {
    auto it = shape.arrays.find(member);
    if (it == shape.arrays.end()) {
      out.objectNull();
    } else {
      out.memberReference(it->second);
    }
  }
  if (shape.withTypes) {
    out.single(1.5f);
  } else {
    // With no member types in the layout a reader could not tell what four bare bytes mean, so the
    // value is written with its type in front.
    out.memberPrimitiveTyped({PrimitiveType::Single, bitCast<std::uint32_t>(1.5f)});
  }
  shape.objects(out);
  out.end();
  return out.take();
}

// ASSERT needs a function that returns void, so a failed decode is reported with EXPECT and an
// empty record is returned for the caller's checks to run on.
MyLevelData decodeOrFail(const std::vector<std::byte>& bytes) {
  auto decoded = decodeLevelData(bytes);
  EXPECT_TRUE(decoded.ok()) << decoded.error();
  return decoded.ok() ? decoded.value().record : MyLevelData{};
}

TEST(GraphReader, AcceptsRecordsWithoutMemberTypes) {
  StreamShape shape;
  shape.withTypes = false;
  shape.arrays = {{11, 3}};
  shape.objects = [](StreamWriter& out) {
    out.binaryArrayHeader(3, 2, {BinaryType::Class, PrimitiveType::Int32, "serializationInfo", kLibrary});
    out.classWithMembers(-4, linkLayout(false));
    out.memberPrimitiveTyped(int32Value(0));
    out.memberPrimitiveTyped(int32Value(-1));
    // Object -5 takes its layout from object -4. That layout has no types, so its values carry
    // their own again. The two elements come out as {0, -1} and {1, 0}.
    out.classWithId(-5, -4);
    out.memberPrimitiveTyped(int32Value(1));
    out.memberPrimitiveTyped(int32Value(0));
  };
  const MyLevelData record = decodeOrFail(levelDataStream(shape));
  EXPECT_EQ(record.arrayOfStructure, (std::vector<serializationInfo>{{0, -1}, {1, 0}}));
  EXPECT_EQ(record.CameraX, 1.5f);
  EXPECT_FALSE(record.arrayOfPositionsX.has_value());
}

TEST(GraphReader, ResolvesStringReferencesBackwardAndForward) {
  StreamShape shape;
  shape.arrays = {{5, 3}};
  shape.objects = [](StreamWriter& out) {
    out.arraySingleStringHeader(3, 5);
    // The five elements in order are a forward reference to 9, the string 4 defined in place, a
    // backward reference to it, one null, and 9 again. The array is then full, so string 9 is read
    // as a record outside it.
    out.memberReference(9);  // defined after the array, as a record of its own
    out.objectString(4, "Default");
    out.memberReference(4);
    out.nullRun(1);
    out.memberReference(9);
    out.objectString(9, "Drag_Layer");
  };
  const MyLevelData record = decodeOrFail(levelDataStream(shape));
  using Names = std::vector<std::optional<std::string>>;
  EXPECT_EQ(record.arrayOfSortingLayerName, (Names{"Drag_Layer", "Default", "Default", std::nullopt, "Drag_Layer"}));
}

TEST(GraphReader, ExpandsBothKindsOfNullRun) {
  StreamShape shape;
  shape.arrays = {{5, 3}};
  shape.objects = [](StreamWriter& out) {
    // A run of 300 does not fit the one-byte count of ObjectNullMultiple256, while 7 does, so both
    // kinds occur. Each run fills as many elements as it counts: 307 nulls and then the one
    // string.
    out.arraySingleStringHeader(3, 300 + 7 + 1);
    out.nullRun(300);  // ObjectNullMultiple
    out.nullRun(7);    // ObjectNullMultiple256
    out.objectString(4, "Default");
  };
  const MyLevelData record = decodeOrFail(levelDataStream(shape));
  ASSERT_TRUE(record.arrayOfSortingLayerName.has_value());
  ASSERT_EQ(record.arrayOfSortingLayerName->size(), 308u);
  EXPECT_EQ(std::count(record.arrayOfSortingLayerName->begin(), record.arrayOfSortingLayerName->end(), std::nullopt), 307);
  EXPECT_EQ(record.arrayOfSortingLayerName->back(), "Default");
}

TEST(GraphReader, AcceptsSeveralLibrariesAndLibrariesBeforeNestedRecords) {
  StreamShape shape;
  shape.arrays = {{11, 3}, {0, 4}};
  shape.objects = [](StreamWriter& out) {
    out.library(7, "Another.Library");
    out.binaryArrayHeader(3, 1, {BinaryType::Class, PrimitiveType::Int32, "serializationInfo", 7});
    // This library stands between the array's header and its only element and must not be counted
    // as an element. The element's class then names library 8 although the array named 7, and that
    // is accepted too.
    out.library(8, "Yet.Another");
    ClassMetadata layout = linkLayout(true);
    layout.libraryId = 8;
    out.classWithMembersAndTypes(-5, layout);
    // This layout does carry its types, so the two numbers follow bare, with no type before each.
    out.int32(2);
    out.int32(-1);
    const float positions[] = {0.25f};
    out.arraySinglePrimitive(4, positions);
  };
  const MyLevelData record = decodeOrFail(levelDataStream(shape));
  EXPECT_EQ(record.arrayOfStructure, (std::vector<serializationInfo>{{2, -1}}));
  EXPECT_EQ(record.arrayOfPositionsX, (std::vector<float>{0.25f}));
}

TEST(GraphReader, AcceptsPrimitiveArraysWrittenAsBinaryArrays) {
  StreamShape shape;
  shape.arrays = {{4, 3}};
  shape.objects = [](StreamWriter& out) {
    // Elements of a primitive type follow the header as bare values, without a record for each.
    out.binaryArrayHeader(3, 2, {BinaryType::Primitive, PrimitiveType::Int32, {}, 0});
    out.int32(-3);
    out.int32(377);
  };
  EXPECT_EQ(decodeOrFail(levelDataStream(shape)).arrayOfBaseSortingOrder, (std::vector<std::int32_t>{-3, 377}));
}

// A valid stream with one edit; each row must come back as an error naming the fault.
struct BrokenStream {
  const char* name;
  // A function rather than finished bytes, so a stream is built only when its row runs.
  std::function<std::vector<std::byte>()> bytes;
  // Only a part of the message is matched, enough to show that the stream failed for the intended
  // reason and not for another.
  const char* messagePart;
};

// Member 5 refers to object 3, so `elements` has to begin with a string array of that id.
std::vector<std::byte> withStrings(const std::function<void(StreamWriter&)>& elements) {
  StreamShape shape;
  shape.arrays = {{5, 3}};
  shape.objects = elements;
  return levelDataStream(shape);
}

std::vector<std::byte> deeplyNested() {
  StreamShape shape;
  shape.arrays = {{11, 3}};
  shape.objects = [](StreamWriter& out) {
    // Each array has one element, which is the next array, and the innermost holds null. The ids 3
    // to 10002 all differ, so depth is the only thing wrong with the nesting. A reader that
    // recursed without a limit could run out of stack here.
    for (int depth = 0; depth < 10000; ++depth) out.arraySingleObjectHeader(3 + depth, 1);
    out.objectNull();
  };
  return levelDataStream(shape);
}

const BrokenStream kBrokenStreams[] = {
    {"empty input", [] { return std::vector<std::byte>{}; }, "ends"},
    {"reference to nothing", [] { return withStrings([](StreamWriter& out) {
       out.arraySingleStringHeader(3, 1);
       out.memberReference(99);
     }); }, "never defines"},
    {"member refers to nothing", [] { StreamShape s; s.arrays = {{0, 42}}; return levelDataStream(s); }, "never defines"},
    {"string element refers to an array", [] { return withStrings([](StreamWriter& out) {
       out.arraySingleStringHeader(3, 1);
       // Id 3 is defined, but it is the array itself, so finding the object is not enough: its
       // kind has to be checked as well.
       out.memberReference(3);
     }); }, "is not a string"},
    {"two objects with one id", [] { return withStrings([](StreamWriter& out) {
       out.arraySingleStringHeader(3, 2);
       out.objectString(4, "a");
       out.objectString(4, "b");
     }); }, "defined twice"},
    {"an array holding a second definition of itself", [] { return withStrings([](StreamWriter& out) {
       out.arraySingleStringHeader(3, 1);
       // The array's own id must count as taken while its elements are still being read, or this
       // string would slip in under it.
       out.objectString(3, "a");
     }); }, "defined twice"},
    {"null run longer than the array", [] { return withStrings([](StreamWriter& out) {
       out.arraySingleStringHeader(3, 2);
       out.nullRun(3);
     }); }, "null run"},
    {"string array holding a float array", [] { return withStrings([](StreamWriter& out) {
       out.arraySingleStringHeader(3, 1);
       const float none[] = {1.0f};
       out.arraySinglePrimitive(4, none);
     }); }, "string array holds"},
    {"array length beyond the stream", [] {
       StreamShape s; s.arrays = {{0, 3}};
       s.objects = [](StreamWriter& out) {
         // Written byte by byte, because arraySinglePrimitive takes the length from real elements.
         // The header promises 2147483647 floats, about 8 GB, and none follow, so the length has
         // to be checked against the remaining bytes before memory is set aside.
         out.byte(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
         out.int32(3);
         out.int32(0x7FFFFFFF);
         out.byte(static_cast<std::uint8_t>(PrimitiveType::Single));
       };
       return levelDataStream(s); }, "more elements than"},
    {"string length beyond the stream", [] { return withStrings([](StreamWriter& out) {
       out.arraySingleStringHeader(3, 1);
       out.byte(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
       out.int32(4);
       // A string's length is stored seven bits to a byte, lowest first, with the top bit meaning
       // that more follow. These four bytes give 16777215, far more than the stream has left.
       out.byte(0xFF); out.byte(0xFF); out.byte(0xFF); out.byte(0x07);
     }); }, "longer than the rest"},
    {"invalid UTF-8", [] { return withStrings([](StreamWriter& out) {
       out.arraySingleStringHeader(3, 1);
       // C3 opens a two-byte character, but 28 is not a continuation byte, which would lie between
       // 80 and BF.
       out.objectString(4, "\xC3\x28");
     }); }, "UTF-8"},
    {"Boolean byte other than 0 or 1", [] {
       StreamShape s; s.arrays = {{6, 3}};
       s.objects = [](StreamWriter& out) {
         const std::vector<bool> flags{true};
         out.arraySinglePrimitive(3, flags);
       };
       auto bytes = levelDataStream(s);
       // The end record is a single byte, so the one before it is the array's only Boolean.
       bytes[bytes.size() - 2] = std::byte{2};
       return bytes; }, "Boolean"},
    {"class reusing an unknown layout", [] {
       StreamShape s; s.arrays = {{11, 3}};
       s.objects = [](StreamWriter& out) {
         out.binaryArrayHeader(3, 1, {BinaryType::Class, PrimitiveType::Int32, "serializationInfo", kLibrary});
         // No object -77 came before, so there is no layout to take over.
         out.classWithId(-4, -77);
       };
       return levelDataStream(s); }, "reuses the layout"},
    {"class in an unknown library", [] {
       StreamShape s; s.arrays = {{11, 3}};
       s.objects = [](StreamWriter& out) {
         out.binaryArrayHeader(3, 1, {BinaryType::Class, PrimitiveType::Int32, "serializationInfo", kLibrary});
         ClassMetadata layout = linkLayout(true);
         // The stream defines only library 2, so the class points at one that does not exist.
         layout.libraryId = 31;
         out.classWithMembersAndTypes(-4, layout);
         out.int32(0); out.int32(0);
       };
       return levelDataStream(s); }, "library 31"},
    {"nesting without end", deeplyNested, "nest deeper"},
    {"bytes after the end", [] { auto b = levelDataStream({}); b.push_back(std::byte{0}); return b; }, "follow the end"},
    {"no end record", [] { auto b = levelDataStream({}); b.pop_back(); return b; }, "ends"},
    {"root of another class", [] { StreamShape s; s.className = "Elephant"; return levelDataStream(s); }, "Elephant"},
    {"float array where ints belong", [] {
       StreamShape s; s.arrays = {{4, 3}};
       // The stream is well formed; only the meaning is wrong. The error therefore has to name the
       // member and the type it should hold.
       s.objects = [](StreamWriter& out) { const float f[] = {1}; out.arraySinglePrimitive(3, f); };
       return levelDataStream(s); }, "arrayOfBaseSortingOrder is not an array of Int32"},
    {"struct array holding null", [] {
       StreamShape s; s.arrays = {{11, 3}};
       s.objects = [](StreamWriter& out) {
         out.binaryArrayHeader(3, 1, {BinaryType::Class, PrimitiveType::Int32, "serializationInfo", kLibrary});
         // A null is a legal element in the format, but a link in the record is a plain value that
         // cannot be absent.
         out.objectNull();
       };
       return levelDataStream(s); }, "arrayOfStructure[0] is not a serializationInfo"},
    {"member refers to the root", [] { StreamShape s; s.arrays = {{0, 1}}; return levelDataStream(s); }, "arrayOfPositionsX"},
    {"unknown record type", [] { return withStrings([](StreamWriter& out) {
       out.arraySingleStringHeader(3, 1);
       // The message gives the type in decimal: 0x42 is 66.
       out.byte(0x42);
     }); }, "record type 66"},
};

TEST(GraphReader, TurnsBrokenStreamsIntoErrors) {
  for (const BrokenStream& row : kBrokenStreams) {
    SCOPED_TRACE(row.name);
    auto decoded = decodeLevelData(row.bytes());
    // Stops at the first stream that is accepted, since there is no error text to look at then.
    ASSERT_FALSE(decoded.ok());
    EXPECT_NE(decoded.error().find(row.messagePart), std::string::npos) << decoded.error();
  }
}

TEST(GraphReader, CountsNullRunsAgainstTheElementCeiling) {
  // A few bytes of null runs must not be allowed to stand for billions of elements.
  StreamShape shape;
  // Two arrays are needed because the ceiling is on the sum: the first uses it up exactly, and the
  // single null of the second goes one over.
  shape.arrays = {{5, 3}, {6, 4}};
  shape.objects = [](StreamWriter& out) {
    out.arraySingleStringHeader(3, kMaxTotalArrayElements);
    out.nullRun(kMaxTotalArrayElements);
    out.arraySingleStringHeader(4, 1);
    out.nullRun(1);
  };
  auto decoded = decodeLevelData(levelDataStream(shape));
  ASSERT_FALSE(decoded.ok());
  EXPECT_NE(decoded.error().find("more elements"), std::string::npos) << decoded.error();
}

}  // namespace
}  // namespace mh::nrbf
