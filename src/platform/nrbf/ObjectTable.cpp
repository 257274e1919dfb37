/*
 * Keeps objects in chunks and finds them through a hash index, which insert grows before it
 * probes.
 */
#include "platform/nrbf/ObjectTable.h"

#include <utility>

namespace mh::nrbf {

std::size_t ObjectTable::slotOf(ObjectId id) const {
  // Fibonacci hashing spreads the runs of consecutive ids a writer hands out.
  const std::size_t mask = index_.size() - 1;
  // The mask acts as a modulo because the capacity is a power of two. Probing ends because at
  // least half the slots are empty.
  std::size_t slot = (static_cast<std::uint32_t>(id) * 2654435769u) & mask;
  while (index_[slot].position != 0 && index_[slot].id != id) slot = (slot + 1) & mask;
  return slot;
}

const Object* ObjectTable::find(ObjectId id) const {
  if (index_.empty()) return nullptr;
  const Slot& slot = index_[slotOf(id)];
  return slot.position == 0 ? nullptr : &at(slot.position - 1);
}

bool ObjectTable::insert(ObjectId id, Object object) {
  // Gives the first insert its 256 slots; with 128 objects stored, the next insert doubles them,
  // since 129 * 2 exceeds 256.
  if ((count_ + 1) * 2 > index_.size()) grow();
  Slot& slot = index_[slotOf(id)];
  if (slot.position != 0) return false;
  if (count_ % kChunk == 0) chunks_.emplace_back().reserve(kChunk);
  chunks_.back().push_back(std::move(object));
  // Positions count from 1, because 0 marks an empty slot.
  slot = {id, static_cast<std::uint32_t>(++count_)};
  return true;
}

void ObjectTable::grow() {
  const std::vector<Slot> old = std::exchange(index_, std::vector<Slot>(index_.empty() ? 256 : index_.size() * 2));
  for (const Slot& s : old)
    if (s.position != 0) index_[slotOf(s.id)] = s;
}

}  // namespace mh::nrbf
