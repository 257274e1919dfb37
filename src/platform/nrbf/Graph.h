#pragma once
// The object graph held by a binary object-graph stream, as the reader hands it on: every object
// the stream defines, keyed by its id, the class layouts they share and the libraries their
// classes name. Primitive arrays point into the bytes the graph was read from, so those bytes
// must outlive it.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/nrbf/Object.h"
#include "platform/nrbf/ObjectTable.h"

namespace mh::nrbf {

struct Graph {
  ObjectId rootId = 0;
  ObjectTable objects;
  std::vector<std::unique_ptr<const ClassMetadata>> layouts;
  std::vector<Value> memberValues;  // of every class instance, each instance's in one run
  std::map<std::int32_t, std::string> libraries;  // library id -> library name

  const Object* find(ObjectId id) const;
  const ClassObject* root() const;
  // The member values of a class instance of this graph.
  std::span<const Value> valuesOf(const ClassObject& object) const {
    return std::span<const Value>(memberValues).subspan(object.firstValue, object.valueCount);
  }
};

}  // namespace mh::nrbf
