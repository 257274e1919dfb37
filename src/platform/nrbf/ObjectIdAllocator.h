#pragma once
// Hands out object ids the way the standard writer of the format does, so that what we write
// matches its files byte for byte: one counter shared by objects and libraries, bumped on every
// lookup except a repeat of the object looked up just before, and value-type instances numbered
// negatively from the same counter.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/nrbf/Graph.h"

namespace mh::nrbf {

class ObjectIdAllocator {
 public:
  struct Lookup {
    ObjectId id;
    bool isNew;
  };

  // An object that is written once (the root, an array, a library record).
  ObjectId newObject();
  // Equal strings count as one object: the first is written, later ones refer to it.
  Lookup stringId(std::string_view text);
  ObjectId valueTypeId();

 private:
  ObjectId next_ = 1;
  std::unordered_map<std::string, ObjectId> strings_;
  std::optional<std::string> previousString_;  // empty when the last lookup was not a string
  ObjectId previousId_ = 0;
};

}  // namespace mh::nrbf
