/*
 * Looks objects up by id; the root counts only if it is a class instance.
 */
#include "platform/nrbf/Graph.h"

namespace mh::nrbf {

const Object* Graph::find(ObjectId id) const { return objects.find(id); }

const ClassObject* Graph::root() const {
  const Object* object = find(rootId);
  return object ? std::get_if<ClassObject>(object) : nullptr;
}

}  // namespace mh::nrbf
