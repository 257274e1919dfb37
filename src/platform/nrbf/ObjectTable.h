#pragma once
// The objects of a stream by id: stored in chunks in definition order with an open-addressing
// index, so reading a room of thousands of small objects costs no allocation per object and no
// large block (that the allocator would map and unmap) for all of them. Ids are any 32-bit value
// but 0 (the standard writer numbers value-type instances negatively).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/nrbf/Object.h"

namespace mh::nrbf {

class ObjectTable {
 public:
  // The object defined under `id`, or null. Objects never move once added.
  const Object* find(ObjectId id) const;
  bool contains(ObjectId id) const { return find(id) != nullptr; }
  // Adds an object under a new id; false (and nothing added) when the id is taken.
  bool insert(ObjectId id, Object object);
  std::size_t size() const { return count_; }

 private:
  static constexpr std::size_t kChunk = 256;
  struct Slot {
    ObjectId id = 0;
    std::uint32_t position = 0;  // in definition order, plus 1; 0 for an empty slot
  };
  // Where `id` sits in index_, or the empty slot where it would go.
  std::size_t slotOf(ObjectId id) const;
  const Object& at(std::uint32_t position) const { return chunks_[position / kChunk][position % kChunk]; }
  void grow();

  // Each reserved whole when made, so no object moves once added.
  std::vector<std::vector<Object>> chunks_;
  std::size_t count_ = 0;
  // Capacity a power of two, at most half full.
  std::vector<Slot> index_;
};

}  // namespace mh::nrbf
