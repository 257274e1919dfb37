/*
 * Turns the records of a stream into a Graph in one forward pass. After the header, read hands
 * each object record to appendValueRecord, which calls readClass or readArray; these call it again
 * for nested values, one depth further down. Finished objects go into graph_ through store, and
 * whoever contains them keeps just a Reference. References to objects not yet read and library ids
 * named by types are noted on the way and checked once the end record is reached. Errors travel as
 * exceptions up to readGraph, which returns them as a DecodeError.
 */
#include "platform/nrbf/GraphReader.h"

#include <algorithm>
#include <new>
#include <unordered_map>

#include "platform/nrbf/ByteReader.h"

namespace mh::nrbf {
namespace {

bool isClassRecord(RecordType type) {
  switch (type) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
      return true;
    default:
      return false;
  }
}

bool isArrayRecord(RecordType type) {
  return type == RecordType::BinaryArray || type == RecordType::ArraySinglePrimitive ||
         type == RecordType::ArraySingleObject || type == RecordType::ArraySingleString;
}

std::string recordName(std::uint8_t type) { return "record type " + std::to_string(type); }

// One instance reads one stream: read moves the graph out at the end, and the ids, layouts and
// element total gathered on the way belong to that stream.
class GraphReader {
 public:
  // Depths 0 to kMaxNesting are all allowed, so 33 buffers are needed for a limit of 32.
  explicit GraphReader(std::span<const std::byte> bytes) : in_(bytes), scratch_(kMaxNesting + 1) {}

  Graph read() {
    readHeader();
    while (true) {
      // The type is peeked, not taken, because appendValueRecord reads the type byte itself; the
      // other branches consume it here.
      auto type = static_cast<RecordType>(in_.peekU8());
      if (type == RecordType::MessageEnd) {
        in_.u8();
        break;
      }
      if (type == RecordType::BinaryLibrary) {
        in_.u8();
        readLibrary();
      } else if (isClassRecord(type) || isArrayRecord(type) ||
                 type == RecordType::BinaryObjectString) {
        appendValueRecord(topLevel_, 0);
        topLevel_.clear();
      } else {
        in_.fail("unexpected " + recordName(in_.peekU8()) + " between objects");
      }
    }
    if (in_.remaining() != 0) in_.fail("bytes follow the end record");
    checkReferences();
    // A member is not moved implicitly on return, and the graph cannot be copied because it holds
    // its layouts by unique_ptr. Moving it leaves the layouts at their addresses, so the metadata
    // pointers in the objects stay valid.
    return std::move(graph_);
  }

 private:
  // The root id is stored unchecked, since no object has been read yet; checkReferences tests it
  // at the end.
  void readHeader() {
    if (in_.u8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      in_.fail("the stream does not start with a serialization header");
    }
    graph_.rootId = in_.i32();
    in_.i32();  // header id: unused by object graphs
    std::int32_t major = in_.i32();
    std::int32_t minor = in_.i32();
    if (major != 1 || minor != 0) in_.fail("unsupported format version");
  }

  void readLibrary() {
    std::int32_t id = in_.i32();
    std::string name = in_.lengthPrefixedString();
    if (id == 0) in_.fail("library id 0");
    if (!graph_.libraries.emplace(id, std::move(name)).second) {
      in_.fail("library id " + std::to_string(id) + " is defined twice");
    }
  }

  // A class record's own library must already be defined, unlike the libraries named by member
  // types, which may come later.
  std::int32_t knownLibraryId() {
    std::int32_t id = in_.i32();
    if (!graph_.libraries.contains(id)) {
      in_.fail("class names library " + std::to_string(id) + ", which no earlier record defines");
    }
    return id;
  }

  ObjectId newObjectId() {
    ObjectId id = in_.i32();
    if (id == 0) in_.fail("object id 0");
    // An object enters the table when its record is complete, so the ids of enclosing, unfinished
    // objects have to be looked up in open_ as well. The nesting limit keeps that search short.
    if (graph_.objects.contains(id) || std::find(open_.begin(), open_.end(), id) != open_.end()) {
      in_.fail("object id " + std::to_string(id) + " is defined twice");
    }
    return id;
  }

  // Objects are stored once their record is read whole, innermost first, so the open ones are
  // a stack as deep as the nesting.
  void store(ObjectId id, Object object) {
    // Strings are stored without being opened, so the top is popped only when it is this object.
    // Nested objects have already removed themselves by then, which leaves the container on top
    // again.
    if (!open_.empty() && open_.back() == id) open_.pop_back();
    graph_.objects.insert(id, std::move(object));
  }

  // Reads one record that stands for a value and appends it to `out`: a primitive, null, a
  // reference, or an object that the stream writes in place (which is stored and referred to by
  // its id). Appending in place, rather than returning the value, keeps the thousands of small
  // values of a room from being copied through the stack.
  void appendValueRecord(std::vector<Value>& out, int depth) {
    // Each nested record is read with depth + 1, so 32 passes and 33 fails. This bounds the
    // recursion and also keeps depth a valid index into scratch_.
    if (depth > kMaxNesting) in_.fail("objects nest deeper than a save file ever does");
    while (true) {
      std::uint8_t raw = in_.u8();
      auto type = static_cast<RecordType>(raw);
      switch (type) {
        case RecordType::BinaryLibrary:
          // A library record may stand in front of a value but is not one itself, so the loop goes
          // on to the next record.
          readLibrary();
          continue;
        case RecordType::MemberPrimitiveTyped:
          out.emplace_back(std::in_place_type<Primitive>, readPrimitive(primitiveType()));
          return;
        case RecordType::MemberReference: {
          ObjectId id = in_.i32();
          // One to an object already read is resolved; the others are checked at the end.
          if (!graph_.objects.contains(id)) references_.push_back({id, in_.offset()});
          out.emplace_back(Reference{id});
          return;
        }
        case RecordType::ObjectNull:
          out.emplace_back(std::in_place_type<Null>);
          return;
        case RecordType::BinaryObjectString: {
          ObjectId id = newObjectId();
          store(id, StringObject{in_.lengthPrefixedString()});
          out.emplace_back(Reference{id});
          return;
        }
        default:
          if (isClassRecord(type)) {
            out.emplace_back(Reference{readClass(type, depth)});
            return;
          }
          if (isArrayRecord(type)) {
            out.emplace_back(Reference{readArray(type, depth)});
            return;
          }
          in_.fail("unexpected " + recordName(raw) + " where a value belongs");
      }
    }
  }

  PrimitiveType primitiveType() {
    std::uint8_t raw = in_.u8();
    // Types without a fixed size stop here, which is why readPrimitive and readPrimitiveElements
    // can dereference fixedPrimitiveSize without testing it.
    if (!fixedPrimitiveSize(raw)) {
      in_.fail("primitive type " + std::to_string(raw) + " is not one a save file holds");
    }
    return static_cast<PrimitiveType>(raw);
  }

  Primitive readPrimitive(PrimitiveType type) {
    Primitive value{type, in_.littleEndian(*fixedPrimitiveSize(static_cast<std::uint8_t>(type)))};
    if (type == PrimitiveType::Boolean && value.bits > 1) in_.fail("a Boolean byte is neither 0 nor 1");
    return value;
  }

  // Reads what follows a type kind in the stream. Kinds that reach the default carry no extra
  // bytes, so the fields keep their initial values.
  MemberType readTypeInfo(BinaryType binaryType) {
    MemberType type;
    type.binaryType = binaryType;
    switch (binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        type.primitive = primitiveType();
        break;
      case BinaryType::SystemClass:
        type.className = in_.lengthPrefixedString();
        break;
      case BinaryType::Class:
        type.className = in_.lengthPrefixedString();
        type.libraryId = in_.i32();
        // The library may be defined further on, so the id is kept with its position for
        // checkReferences.
        typeLibraries_.push_back({type.libraryId, in_.offset()});
        break;
      default:
        break;
    }
    return type;
  }

  BinaryType binaryType() {
    std::uint8_t raw = in_.u8();
    if (raw > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      in_.fail("unknown member type kind " + std::to_string(raw));
    }
    return static_cast<BinaryType>(raw);
  }

  // Without declared types the answer is no, as each member then comes as a record. A typed class
  // with no members counts as yes and adds no values.
  static bool onlyInlinePrimitives(const ClassMetadata& metadata) {
    return metadata.memberTypes && std::all_of(metadata.memberTypes->begin(), metadata.memberTypes->end(),
                                               [](const MemberType& t) { return t.binaryType == BinaryType::Primitive; });
  }

  ObjectId readClass(RecordType type, int depth) {
    ObjectId id = newObjectId();
    open_.push_back(id);  // an object may not contain a second definition of itself
    const ClassMetadata* metadata = nullptr;
    if (type == RecordType::ClassWithId) {
      ObjectId metadataId = in_.i32();
      // Only records that bring their own layout are entered in metadata_, so the id of an object
      // read through ClassWithId cannot be named here.
      auto found = metadata_.find(metadataId);
      if (found == metadata_.end()) {
        in_.fail("class record reuses the layout of object " + std::to_string(metadataId) +
                 ", which is not an earlier class record");
      }
      metadata = found->second;
    } else {
      // The vector may reallocate as layouts are added, but each layout has its own allocation, so
      // pointers to it hold.
      graph_.layouts.push_back(readMetadata(type));
      metadata = graph_.layouts.back().get();
      // Registered before the member values are read, so that an object nested in this one can
      // already reuse its layout.
      metadata_.emplace(id, metadata);
    }
    ClassObject object{metadata, static_cast<std::uint32_t>(graph_.memberValues.size()),
                       static_cast<std::uint32_t>(metadata->memberNames.size())};
    // No nested record can add values in between, so these go straight into the graph and
    // firstValue, taken above, stays right.
    if (onlyInlinePrimitives(*metadata)) {
      for (const MemberType& member : *metadata->memberTypes)
        graph_.memberValues.emplace_back(std::in_place_type<Primitive>, readPrimitive(member.primitive));
    } else {
      // Nested records add their own values to the graph while these are read, so they gather
      // in a buffer of this depth first and join the graph in one run.
      std::vector<Value>& values = scratch_[static_cast<std::size_t>(depth)];  // depth <= kMaxNesting
      // The buffer may still hold the values of an earlier record at this depth.
      values.clear();
      for (std::size_t i = 0; i < metadata->memberNames.size(); ++i) {
        // A declared primitive is written as bare bytes without a record type; any other member,
        // or one of a class without types, is a record.
        const bool inlinePrimitive = metadata->memberTypes &&
                                     (*metadata->memberTypes)[i].binaryType == BinaryType::Primitive;
        if (inlinePrimitive)
          values.emplace_back(std::in_place_type<Primitive>, readPrimitive((*metadata->memberTypes)[i].primitive));
        else
          appendValueRecord(values, depth + 1);
      }
      // Taken again because nested objects may have added values meanwhile. If the graph held 10
      // values and a nested object added 3, this object's run starts at 13, not 10.
      object.firstValue = static_cast<std::uint32_t>(graph_.memberValues.size());
      graph_.memberValues.insert(graph_.memberValues.end(), values.begin(), values.end());
    }
    store(id, std::move(object));
    return id;
  }

  std::unique_ptr<const ClassMetadata> readMetadata(RecordType type) {
    auto metadata = std::make_unique<ClassMetadata>();
    metadata->name = in_.lengthPrefixedString();
    // Each name takes at least its length byte, hence the minimum of 1.
    std::size_t memberCount = in_.count("member count", 1);
    metadata->memberNames.reserve(memberCount);
    for (std::size_t i = 0; i < memberCount; ++i) {
      metadata->memberNames.push_back(in_.lengthPrefixedString());
    }
    if (type == RecordType::ClassWithMembersAndTypes ||
        type == RecordType::SystemClassWithMembersAndTypes) {
      if (memberCount > in_.remaining()) in_.fail("member types run past the end of the stream");
      std::vector<BinaryType> kinds;
      kinds.reserve(memberCount);
      // The stream lists the kinds of all members first and then their extra information in the
      // same order, so two passes are needed.
      for (std::size_t i = 0; i < memberCount; ++i) kinds.push_back(binaryType());
      std::vector<MemberType> types;
      types.reserve(memberCount);
      for (BinaryType kind : kinds) types.push_back(readTypeInfo(kind));
      metadata->memberTypes = std::move(types);
    }
    // The library id comes last in the layout, and system classes have none, so theirs stays 0.
    if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) {
      metadata->libraryId = knownLibraryId();
    }
    return metadata;
  }

  ObjectId readArray(RecordType type, int depth) {
    ObjectId id = newObjectId();
    open_.push_back(id);
    switch (type) {
      case RecordType::ArraySinglePrimitive: {
        // The length precedes the element type in the stream, so it is read in a statement of its
        // own.
        std::size_t length = elementCount();
        store(id, readPrimitiveElements(primitiveType(), length));
        break;
      }
      case RecordType::ArraySingleString:
      case RecordType::ArraySingleObject: {
        std::size_t length = elementCount();
        MemberType elementType;
        // These two records declare no element type, so one is supplied to give them the same form
        // as arrays from readBinaryArray.
        elementType.binaryType =
            type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        store(id, readObjectElements(std::move(elementType), length, depth));
        break;
      }
      default:
        store(id, readBinaryArray(depth));
        break;
    }
    return id;
  }

  Object readBinaryArray(int depth) {
    std::uint8_t shape = in_.u8();
    if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
      in_.fail("unknown array shape " + std::to_string(shape));
    }
    std::int32_t rank = in_.i32();
    // With the rank fixed at 1, exactly one length follows, and at most one lower bound.
    if (rank != 1) in_.fail("arrays of more than one dimension are not part of a save file");
    std::size_t length = elementCount();
    auto arrayShape = static_cast<BinaryArrayType>(shape);
    if (arrayShape == BinaryArrayType::SingleOffset || arrayShape == BinaryArrayType::JaggedOffset ||
        arrayShape == BinaryArrayType::RectangularOffset) {
      in_.i32();  // lower bound: the index base does not change the elements
    }
    MemberType elementType = readTypeInfo(binaryType());
    if (elementType.binaryType == BinaryType::Primitive) {
      return readPrimitiveElements(elementType.primitive, length);
    }
    return readObjectElements(std::move(elementType), length, depth);
  }

  std::size_t elementCount() {
    std::int32_t raw = in_.i32();
    if (raw < 0) in_.fail("array length is negative");
    auto length = static_cast<std::size_t>(raw);
    // The total stays within the ceiling, so the subtraction cannot wrap. With 262,000 elements
    // counted, an array of 144 still fits and one of 145 fails.
    if (length > kMaxTotalArrayElements - elementsSoFar_) {
      in_.fail("arrays hold more elements than a save file ever does");
    }
    elementsSoFar_ += length;
    return length;
  }

  PrimitiveArray readPrimitiveElements(PrimitiveType type, std::size_t length) {
    std::size_t size = *fixedPrimitiveSize(static_cast<std::uint8_t>(type));
    // Checked by division before length * size is computed, so the product cannot exceed the bytes
    // left.
    if (length > in_.remaining() / size) in_.fail("array is longer than the rest of the stream");
    PrimitiveArray array{type, length, {}};
    std::span<const std::byte> raw = in_.take(length * size);
    if (type == PrimitiveType::Boolean &&
        std::any_of(raw.begin(), raw.end(), [](std::byte b) { return static_cast<unsigned>(b) > 1; })) {
      in_.fail("a Boolean byte is neither 0 nor 1");
    }
    array.bytes = raw;
    return array;
  }

  ObjectArray readObjectElements(MemberType elementType, std::size_t length, int depth) {
    ObjectArray array{std::make_unique<const MemberType>(std::move(elementType)), {}};
    // The declared length may be far more than the stream can fill, so the reservation is capped
    // by the bytes left. Null runs can still grow the array past it.
    array.elements.reserve(std::min(length, in_.remaining()));
    const bool stringsOnly = array.elementType->binaryType == BinaryType::String;
    while (array.elements.size() < length) {
      auto type = static_cast<RecordType>(in_.peekU8());
      if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple) {
        in_.u8();
        // Nulls in a run take no bytes of their own, hence the minimum of 0; the room left in the
        // array is the limit. With 7 of 10 elements read, a run of 3 fits and 4 fails.
        std::size_t run = type == RecordType::ObjectNullMultiple256 ? in_.u8() : in_.count("null run", 0);
        if (run == 0 || run > length - array.elements.size()) in_.fail("null run does not fit the array");
        array.elements.insert(array.elements.end(), run, Null{});
        continue;
      }
      // Null runs were handled above, so a single null, a reference or a string in place remains
      // acceptable here.
      if (stringsOnly && type != RecordType::BinaryObjectString && type != RecordType::MemberReference &&
          type != RecordType::ObjectNull) {
        in_.fail("a string array holds " + recordName(in_.peekU8()));
      }
      appendValueRecord(array.elements, depth + 1);
    }
    return array;
  }

  // Runs after the end record, when every object and library is known. The messages use the saved
  // offsets, because in_.fail would report the end of the stream.
  void checkReferences() {
    for (const auto& [id, offset] : references_) {
      if (!graph_.objects.contains(id)) {
        throw StreamError{"at byte " + std::to_string(offset) + ": reference to object " +
                          std::to_string(id) + ", which the stream never defines"};
      }
    }
    for (const auto& [id, offset] : typeLibraries_) {
      if (!graph_.libraries.contains(id)) {
        throw StreamError{"at byte " + std::to_string(offset) + ": type names library " +
                          std::to_string(id) + ", which the stream never defines"};
      }
    }
    if (!graph_.root()) {
      throw StreamError{"the root object " + std::to_string(graph_.rootId) + " is not a class instance"};
    }
  }

  ByteReader in_;
  Graph graph_;
  // Layouts by the id of the object that declared them; the pointers are owned by graph_.layouts.
  std::unordered_map<ObjectId, const ClassMetadata*> metadata_;
  std::vector<Value> topLevel_;  // what records between objects stand for: nothing refers to it
  // Member values being read, by nesting depth; made whole at the start, so a buffer never moves
  // while an outer record is still filling its own.
  std::vector<std::vector<Value>> scratch_;
  std::vector<ObjectId> open_;  // objects whose records are still being read, outermost first
  std::vector<std::pair<ObjectId, std::size_t>> references_;  // forward references
  std::vector<std::pair<std::int32_t, std::size_t>> typeLibraries_;
  // Summed over all arrays of the stream, nested ones and null runs included.
  std::size_t elementsSoFar_ = 0;
};

}  // namespace

// Either the whole graph comes back or an error does; a partly read graph is destroyed with the
// reader.
Parsed<Graph> readGraph(std::span<const std::byte> bytes) {
  try {
    return GraphReader(bytes).read();
  } catch (const StreamError& error) {
    return DecodeError{error.message};
  } catch (const std::bad_alloc&) {
    return DecodeError{"the stream asks for more memory than is available"};
  }
}

}  // namespace mh::nrbf
