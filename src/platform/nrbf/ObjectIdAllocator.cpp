/*
 * Numbers objects from a single counter and remembers each string, so that equal texts share one
 * id.
 */
#include "platform/nrbf/ObjectIdAllocator.h"

namespace mh::nrbf {

ObjectId ObjectIdAllocator::newObject() {
  previousString_.reset();
  previousId_ = next_++;
  return previousId_;
}

ObjectIdAllocator::Lookup ObjectIdAllocator::stringId(std::string_view text) {
  if (previousString_ && *previousString_ == text) return {previousId_, false};
  // The number is spent even if the text turns out to be known: a, b, a, c get 1, 2, 1, 4.
  ObjectId candidate = next_++;
  auto [it, inserted] = strings_.try_emplace(std::string(text), candidate);
  previousString_ = std::string(text);
  previousId_ = it->second;
  return {it->second, inserted};
}

ObjectId ObjectIdAllocator::valueTypeId() { return -(next_++); }

}  // namespace mh::nrbf
