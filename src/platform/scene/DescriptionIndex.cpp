/*
 * Indexes a described tree by parent, name and occurrence, so find goes down with one hash lookup
 * per segment, while pathOf climbs the parent links and writes the chain from the root. The maps
 * hold pointers and name views into the descriptions, which must stay in place with their names
 * unchanged while the index is in use.
 */
#include "platform/scene/DescriptionIndex.h"

#include "platform/scene/ObjectPath.h"

namespace mh {

void DescriptionIndex::addRoot(const ObjectDescription& root) {
  // The count is a member, so same-named roots from separate calls stay apart: two called "Cup"
  // get 0 and 1.
  const int occurrence = rootNames_[root.name]++;
  byKey_.emplace(Key{nullptr, root.name, occurrence}, &root);
  places_.emplace(&root, Place{nullptr, occurrence});
  addBelow(root);
}

void DescriptionIndex::addBelow(const ObjectDescription& parent) {
  // Occurrences start again under each parent, since the parent is part of the key.
  std::map<std::string_view, int> names;
  for (const ObjectDescription& child : parent.children) {
    const int occurrence = names[child.name]++;
    byKey_.emplace(Key{&parent, child.name, occurrence}, &child);
    places_.emplace(&child, Place{&parent, occurrence});
    addBelow(child);
  }
}

const ObjectDescription* DescriptionIndex::find(std::string_view path, const ObjectDescription* from) const {
  if (path.empty()) return from;
  const ObjectDescription* current = from;
  for (std::string_view segment : ObjectPath::split(path)) {
    std::string_view name;
    int index = 0;
    ObjectPath::parseSegment(segment, name, index);
    auto it = byKey_.find(Key{current, name, index});
    if (it == byKey_.end()) return nullptr;
    current = it->second;
  }
  return current;
}

std::string DescriptionIndex::pathOf(const ObjectDescription& o) const {
  std::vector<const ObjectDescription*> chain;
  for (const ObjectDescription* at = &o; at;) {
    chain.push_back(at);
    auto it = places_.find(at);
    at = it == places_.end() ? nullptr : it->second.parent;
  }
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    auto place = places_.find(*it);
    if (!path.empty()) path += '/';
    // An object that was never added has no place, so its path is just its own name with
    // occurrence 0.
    path += ObjectPath::segment((*it)->name, place == places_.end() ? 0 : place->second.occurrence);
  }
  return path;
}

}  // namespace mh
