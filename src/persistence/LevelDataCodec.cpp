/*
 * Converts a save record to and from a binary object graph. LevelDataEncoder writes the root
 * object with references to its arrays and then the arrays themselves, so ids must be used in the
 * same order in both steps. LevelDataDecoder works on a graph that nrbf::readGraph() has already
 * parsed; it checks the type of what it reads and throws WrongShape at the first mismatch, which
 * decodeLevelData() returns as a DecodeError. Both directions depend on the order of
 * kLevelDataMemberNames: twelve arrays, then CameraX.
 */
#include "persistence/LevelDataCodec.h"

#include <cstring>

#include "platform/core/BitCast.h"
#include "platform/nrbf/GraphReader.h"
#include "platform/nrbf/ObjectIdAllocator.h"
#include "platform/nrbf/StreamWriter.h"

namespace mh {
namespace {

// The stream is little-endian: on such a machine its bytes are the values themselves.
bool hostIsLittleEndian() {
  // The byte at the lowest address of the integer 1 is 1 on a little-endian machine and 0 on a
  // big-endian one.
  const std::uint32_t one = 1;
  unsigned char first = 0;
  std::memcpy(&first, &one, 1);
  return first == 1;
}

using nrbf::BinaryType;
using nrbf::ClassMetadata;
using nrbf::MemberType;
using nrbf::ObjectId;
using nrbf::PrimitiveType;

constexpr std::string_view kChildIndex = "childIndex";
constexpr std::string_view kParentIndex = "parentIndex";

// A primitive array is described by its element type alone, so the class name stays empty and the
// library id 0.
MemberType primitiveArrayOf(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, 0}; }

ClassMetadata levelDataMetadata(std::int32_t libraryId) {
  ClassMetadata metadata;
  metadata.name = kLevelDataClassName;
  for (std::string_view name : kLevelDataMemberNames) metadata.memberNames.emplace_back(name);
  const MemberType singles = primitiveArrayOf(PrimitiveType::Single);
  const MemberType ints = primitiveArrayOf(PrimitiveType::Int32);
  const MemberType bools = primitiveArrayOf(PrimitiveType::Boolean);
  const MemberType strings{BinaryType::StringArray, PrimitiveType::Int32, {}, 0};
  // The member's type is the array, hence the [] suffix. The array record in writeParentLinks()
  // names the element class, without the suffix.
  const MemberType links{BinaryType::Class, PrimitiveType::Int32, std::string(kParentLinkClassName) + "[]",
                         libraryId};
  const MemberType single{BinaryType::Primitive, PrimitiveType::Single, {}, 0};
  // Runs parallel to memberNames: entry 4 (ints) describes arrayOfBaseSortingOrder and entry 12
  // (single) describes CameraX. A member added or moved must change in both lists, in encode() and
  // in decode().
  metadata.memberTypes = std::vector<MemberType>{singles, singles, singles, singles, ints,  strings, bools,
                                                 bools,   ints,    bools,   ints,    links, single};
  metadata.libraryId = libraryId;
  return metadata;
}

ClassMetadata parentLinkMetadata(std::int32_t libraryId) {
  const MemberType int32{BinaryType::Primitive, PrimitiveType::Int32, {}, 0};
  return {std::string(kParentLinkClassName),
          {std::string(kChildIndex), std::string(kParentIndex)},
          std::vector<MemberType>{int32, int32},
          libraryId};
}

// Good for one record only: encode() uses up ids and takes the bytes out of the writer. The record
// and the library name are borrowed and must outlive the encoder.
class LevelDataEncoder {
 public:
  LevelDataEncoder(const MyLevelData& record, std::string_view libraryName)
      : record_(record), libraryName_(libraryName) {}

  std::vector<std::byte> encode() {
    // The root, the library, the arrays and the strings all draw from one allocator, so that a
    // reference can mean only one of them.
    const ObjectId rootId = ids_.newObject();
    libraryId_ = ids_.newObject();
    out_.header(rootId);
    out_.library(libraryId_, libraryName_);
    out_.classWithMembersAndTypes(rootId, levelDataMetadata(libraryId_));

    // The root's members refer to the arrays, which follow the root in member order.
    const MyLevelData& r = record_;
    // These flags must stand in member order, the same order as the write calls further down. If
    // the two disagreed, the id that one member refers to would be given to another member's
    // array.
    const bool present[] = {r.arrayOfPositionsX.has_value(),          r.arrayOfPositionsY.has_value(),
                            r.arrayOfPositionsZ.has_value(),          r.arrayOfLocalScaleX.has_value(),
                            r.arrayOfBaseSortingOrder.has_value(),    r.arrayOfSortingLayerName.has_value(),
                            r.arrayOfIsAllowToDrag.has_value(),       r.arrayOfActiveStatus.has_value(),
                            r.arrayOfGeneratorObjectUsed.has_value(), r.arrayOfSwitcherObjectsUsed.has_value(),
                            r.arrayOfStateChangerObjectsUsed.has_value(), r.arrayOfStructure.has_value()};
    // Holds ids for the arrays that exist, with no gaps. If only X and Z of the positions are set,
    // it holds two ids and Y is written as null; the write call for Y then leaves nextId alone, so
    // Z gets the second id.
    std::vector<ObjectId> arrayIds;
    for (bool isPresent : present) {
      if (isPresent) {
        arrayIds.push_back(ids_.newObject());
        out_.memberReference(arrayIds.back());
      } else {
        out_.objectNull();
      }
    }
    // CameraX is a plain value stored inside the root, not a reference. It has to follow the
    // twelve array members and precede the first array record, because the root must be complete
    // before another record starts.
    out_.single(r.CameraX);

    auto nextId = arrayIds.begin();
    writePrimitives(nextId, r.arrayOfPositionsX);
    writePrimitives(nextId, r.arrayOfPositionsY);
    writePrimitives(nextId, r.arrayOfPositionsZ);
    writePrimitives(nextId, r.arrayOfLocalScaleX);
    writePrimitives(nextId, r.arrayOfBaseSortingOrder);
    if (r.arrayOfSortingLayerName) writeStrings(*nextId++, *r.arrayOfSortingLayerName);
    writePrimitives(nextId, r.arrayOfIsAllowToDrag);
    writePrimitives(nextId, r.arrayOfActiveStatus);
    writePrimitives(nextId, r.arrayOfGeneratorObjectUsed);
    writePrimitives(nextId, r.arrayOfSwitcherObjectsUsed);
    writePrimitives(nextId, r.arrayOfStateChangerObjectsUsed);
    if (r.arrayOfStructure) writeParentLinks(*nextId++, *r.arrayOfStructure);
    out_.end();
    return out_.take();
  }

 private:
  // The iterator is passed by reference: an array that is written moves it on for the next call,
  // and an absent one leaves it in place.
  template <typename Array>
  void writePrimitives(std::vector<ObjectId>::iterator& nextId, const std::optional<Array>& array) {
    if (array) out_.arraySinglePrimitive(*nextId++, *array);
  }

  // Repeated strings refer back to the first; runs of nulls take one record.
  void writeStrings(ObjectId id, const std::vector<std::optional<std::string>>& strings) {
    out_.arraySingleStringHeader(id, strings.size());
    // Counts the nulls since the last string. For the entries a, null, null, a this writes the
    // string a, a run of two nulls and a reference to the first a. Adjacent strings pass a run of
    // 0, which must add nothing to the stream.
    std::size_t nulls = 0;
    for (const std::optional<std::string>& text : strings) {
      if (!text) {
        ++nulls;
        continue;
      }
      out_.nullRun(nulls);
      nulls = 0;
      auto [stringId, isNew] = ids_.stringId(*text);
      if (isNew) {
        out_.objectString(stringId, *text);
      } else {
        out_.memberReference(stringId);
      }
    }
    // Nulls at the end have no string after them to trigger the write, so the last run goes out
    // here.
    out_.nullRun(nulls);
  }

  // The first element carries the class layout; the rest reuse it by id.
  void writeParentLinks(ObjectId id, const std::vector<serializationInfo>& links) {
    out_.binaryArrayHeader(id, links.size(),
                           MemberType{BinaryType::Class, PrimitiveType::Int32,
                                      std::string(kParentLinkClassName), libraryId_});
    // Zero means that no element has been written yet. Of three links, the first is written with
    // its full layout and the other two name the first one's id. This needs element ids that are
    // never 0, or the layout would be written again.
    ObjectId layoutId = 0;
    for (const serializationInfo& link : links) {
      const ObjectId elementId = ids_.valueTypeId();
      if (layoutId == 0) {
        layoutId = elementId;
        out_.classWithMembersAndTypes(elementId, parentLinkMetadata(libraryId_));
      } else {
        out_.classWithId(elementId, layoutId);
      }
      // The order must match parentLinkMetadata(). Both values are Int32, so swapping them would
      // pass the decoder's type checks and silently exchange child and parent.
      out_.int32(link.childIndex);
      out_.int32(link.parentIndex);
    }
  }

  const MyLevelData& record_;
  std::string_view libraryName_;
  nrbf::StreamWriter out_;
  nrbf::ObjectIdAllocator ids_;
  std::int32_t libraryId_ = 0;
};

// Lets a check at any depth of the decoder end the whole decoding. decodeLevelData() catches it,
// so it does not reach callers.
struct WrongShape {
  std::string message;
};

// Reads the record out of a decoded graph, checking the type of everything it touches.
class LevelDataDecoder {
 public:
  explicit LevelDataDecoder(const nrbf::Graph& graph) : graph_(graph) {}

  DecodedLevelData decode() {
    const nrbf::ClassObject& root = *graph_.root();
    const ClassMetadata& layout = *root.metadata;
    if (layout.name != kLevelDataClassName) fail("the root object is a " + layout.name + ", not a MyLevelData");
    // Number, names and order are all checked before a value is read, because the members below
    // are picked by position.
    if (!hasMembers(layout, kLevelDataMemberNames)) {
      fail("MyLevelData does not have the members of a save record, in their order");
    }
    const std::span<const nrbf::Value> values = graph_.valuesOf(root);
    auto member = [&](std::size_t index) -> const nrbf::Value& { return values[index]; };

    DecodedLevelData decoded;
    if (layout.libraryId != 0) decoded.libraryName = graph_.libraries.at(layout.libraryId);
    MyLevelData& r = decoded.record;
    // The index is given twice: member() fetches the value with it, and the second copy becomes
    // the member's name in error messages.
    r.arrayOfPositionsX = primitives<float>(member(0), 0, PrimitiveType::Single);
    r.arrayOfPositionsY = primitives<float>(member(1), 1, PrimitiveType::Single);
    r.arrayOfPositionsZ = primitives<float>(member(2), 2, PrimitiveType::Single);
    r.arrayOfLocalScaleX = primitives<float>(member(3), 3, PrimitiveType::Single);
    r.arrayOfBaseSortingOrder = primitives<std::int32_t>(member(4), 4, PrimitiveType::Int32);
    r.arrayOfSortingLayerName = strings(member(5), 5);
    r.arrayOfIsAllowToDrag = primitives<bool>(member(6), 6, PrimitiveType::Boolean);
    r.arrayOfActiveStatus = primitives<bool>(member(7), 7, PrimitiveType::Boolean);
    r.arrayOfGeneratorObjectUsed = primitives<std::int32_t>(member(8), 8, PrimitiveType::Int32);
    r.arrayOfSwitcherObjectsUsed = primitives<bool>(member(9), 9, PrimitiveType::Boolean);
    r.arrayOfStateChangerObjectsUsed = primitives<std::int32_t>(member(10), 10, PrimitiveType::Int32);
    r.arrayOfStructure = parentLinks(member(11), 11);
    const auto* camera = std::get_if<nrbf::Primitive>(&member(12));
    // Tests whether a Single is present, not its value, so a camera position of 0 passes. A
    // CameraX of another primitive type is refused, not converted.
    if (!camera || !camera->asSingle()) fail("CameraX is not a Single");
    r.CameraX = *camera->asSingle();
    return decoded;
  }

 private:
  [[noreturn]] static void fail(std::string message) { throw WrongShape{std::move(message)}; }

  template <std::size_t N>
  static bool hasMembers(const ClassMetadata& layout, const std::array<std::string_view, N>& names) {
    if (layout.memberNames.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
      if (layout.memberNames[i] != names[i]) return false;
    }
    return true;
  }

  static std::string name(std::size_t member) { return std::string(kLevelDataMemberNames[member]); }

  // The object a member refers to; empty for a null member.
  const nrbf::Object* referenced(const nrbf::Value& value, const std::string& what) const {
    if (std::holds_alternative<nrbf::Null>(value)) return nullptr;
    const auto* reference = std::get_if<nrbf::Reference>(&value);
    if (!reference) fail(what + " is a primitive value, not an object");
    return graph_.find(reference->id);  // the reader has resolved every reference
  }

  template <typename T>
  std::optional<std::vector<T>> primitives(const nrbf::Value& value, std::size_t member,
                                           PrimitiveType type) const {
    const nrbf::Object* object = referenced(value, name(member));
    // A null member stays an absent array and does not turn into an empty one, so encoding the
    // record again writes null again.
    if (!object) return std::nullopt;
    const auto* array = std::get_if<nrbf::PrimitiveArray>(object);
    if (!array || array->type != type) {
      fail(name(member) + " is not an array of " + nrbf::primitiveTypeName(type));
    }
    std::vector<T> values(array->length);
    const std::byte* raw = array->bytes.data();
    if constexpr (std::is_same_v<T, bool>) {
      // std::vector<bool> packs its elements and offers no plain memory to copy into, so the bytes
      // are converted one by one. A non-zero byte counts as true.
      for (std::size_t i = 0; i < array->length; ++i) values[i] = raw[i] != std::byte{0};
    } else if (hostIsLittleEndian()) {
      // The stream's bytes are the values themselves.
      if (!values.empty()) std::memcpy(values.data(), raw, array->length * sizeof(T));
    } else {
      // Builds each value from four bytes, lowest first: 00 00 80 3F becomes 0x3F800000, the float
      // 1. The fixed 4 fits both types that get here, float and std::int32_t.
      for (std::size_t i = 0; i < array->length; ++i) {
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < 4; ++k) bits |= static_cast<std::uint32_t>(raw[4 * i + k]) << (8 * k);
        values[i] = bitCast<T>(bits);
      }
    }
    return values;
  }

  std::optional<std::vector<std::optional<std::string>>> strings(const nrbf::Value& value,
                                                                 std::size_t member) const {
    const nrbf::Object* object = referenced(value, name(member));
    if (!object) return std::nullopt;
    const auto* array = std::get_if<nrbf::ObjectArray>(object);
    // Only an array declared as strings is accepted. Unlike in parentLinks(), one declared with
    // general object elements fails even if it holds nothing but strings.
    if (!array || array->elementType->binaryType != BinaryType::String) fail(name(member) + " is not an array of strings");
    std::vector<std::optional<std::string>> texts;
    texts.reserve(array->elements.size());
    for (std::size_t i = 0; i < array->elements.size(); ++i) {
      const nrbf::Value& entry = array->elements[i];
      if (std::holds_alternative<nrbf::Null>(entry)) {
        // A null keeps its place as an empty optional, so the strings after it keep their indexes.
        texts.emplace_back();
        continue;
      }
      const auto* reference = std::get_if<nrbf::Reference>(&entry);
      // std::get_if gives null for a null pointer, so a reference that leads to nothing and one
      // that leads to another kind of object fail the same test below.
      const auto* text = reference ? std::get_if<nrbf::StringObject>(graph_.find(reference->id)) : nullptr;
      if (!text) fail(element(member, i) + " is not a string");
      texts.emplace_back(text->text);
    }
    return texts;
  }

  std::optional<std::vector<serializationInfo>> parentLinks(const nrbf::Value& value, std::size_t member) const {
    const nrbf::Object* object = referenced(value, name(member));
    if (!object) return std::nullopt;
    const auto* array = std::get_if<nrbf::ObjectArray>(object);
    // An array of plain objects is accepted as well, since the loop checks the class of each
    // element anyway. With a declared class, the name has to match already here.
    const bool ofLinks = array && (array->elementType->binaryType == BinaryType::Object ||
                                   ((array->elementType->binaryType == BinaryType::Class ||
                                     array->elementType->binaryType == BinaryType::SystemClass) &&
                                    array->elementType->className == kParentLinkClassName));
    if (!ofLinks) fail(name(member) + " is not an array of serializationInfo");
    std::vector<serializationInfo> links;
    links.reserve(array->elements.size());
    constexpr std::array<std::string_view, 2> kLinkMembers = {kChildIndex, kParentIndex};
    const ClassMetadata* checkedLayout = nullptr;  // elements mostly share one layout
    for (std::size_t i = 0; i < array->elements.size(); ++i) {
      // A null element is an error here, unlike in strings(), because serializationInfo is held by
      // value and has no empty form.
      const auto* reference = std::get_if<nrbf::Reference>(&array->elements[i]);
      const auto* link = reference ? std::get_if<nrbf::ClassObject>(graph_.find(reference->id)) : nullptr;
      // Comparing layout pointers skips the name and member checks while successive elements share
      // a layout. Clearing link on a mismatch lets the single test below report nulls, other
      // objects and wrong classes alike.
      if (link && link->metadata != checkedLayout) {
        if (link->metadata->name != kParentLinkClassName || !hasMembers(*link->metadata, kLinkMembers)) link = nullptr;
        else checkedLayout = link->metadata;
      }
      if (!link) fail(element(member, i) + " is not a serializationInfo");
      const std::span<const nrbf::Value> members = graph_.valuesOf(*link);
      // Positions 0 and 1 mean childIndex and parentIndex because the layout has been matched
      // against kLinkMembers in that order.
      const auto child = int32Of(members[0]);
      const auto parent = int32Of(members[1]);
      if (!child) fail(element(member, i) + ".childIndex is not an Int32");
      if (!parent) fail(element(member, i) + ".parentIndex is not an Int32");
      links.push_back({*child, *parent});
    }
    return links;
  }

  // Empty for a reference, a null or a primitive of another type; an Int32 of 0 is still a value.
  static std::optional<std::int32_t> int32Of(const nrbf::Value& value) {
    const auto* primitive = std::get_if<nrbf::Primitive>(&value);
    return primitive ? primitive->asInt32() : std::nullopt;
  }

  // Names one entry for an error message, for example arrayOfStructure[3].
  static std::string element(std::size_t member, std::size_t index) {
    return name(member) + "[" + std::to_string(index) + "]";
  }

  // Borrowed, so the graph must outlive the decoder. The decoded record holds copies and may
  // outlive both.
  const nrbf::Graph& graph_;
};

}  // namespace

std::vector<std::byte> encodeLevelData(const MyLevelData& record, std::string_view libraryName) {
  return LevelDataEncoder(record, libraryName).encode();
}

nrbf::Parsed<DecodedLevelData> decodeLevelData(std::span<const std::byte> bytes) {
  // Decoding can fail in two stages: the bytes may not form a graph, or the graph may not be a
  // save record. Both come back as a DecodeError, so callers have one failure path.
  nrbf::Parsed<nrbf::Graph> graph = nrbf::readGraph(bytes);
  if (!graph) return nrbf::DecodeError{graph.error()};
  try {
    return LevelDataDecoder(graph.value()).decode();
  } catch (const WrongShape& wrong) {
    return nrbf::DecodeError{wrong.message};
  }
}

}  // namespace mh
