/*
 * Turns an object's place in the tree into a text path and walks such a path back to the object.
 * Both directions number same-named siblings in the order the sibling list gives them, so a stored
 * path can lead elsewhere once a sibling is added, removed or renamed. Resolving splits the path
 * at each "/" and goes down one level per segment, and nothing is kept between calls.
 */
#include "platform/scene/ObjectPath.h"

#include <charconv>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace mh::ObjectPath {

namespace {

std::string segmentAmong(const GameObject& object, const std::vector<GameObject*>& siblings) {
  int sameBefore = 0;
  for (const GameObject* sibling : siblings) {
    if (sibling == &object) break;
    if (sibling->name() == object.name()) ++sameBefore;
  }
  return segment(object.name(), sameBefore);
}

template <class Candidates>
GameObject* pick(const Candidates& candidates, std::string_view segment) {
  std::string_view name;
  int index = 0;
  parseSegment(segment, name, index);
  for (GameObject* c : candidates) {
    if (c->name() != name) continue;
    // The index counts down on name matches only: for "Cup#2" it starts at 1, the first Cup lowers
    // it to 0 and the second is returned.
    if (index-- == 0) return c;
  }
  return nullptr;
}

std::vector<GameObject*> childrenOf(const GameObject& o) {
  std::vector<GameObject*> out;
  for (Transform* t : o.transform().children()) out.push_back(&t->gameObject());
  return out;
}

}  // namespace

void parseSegment(std::string_view segment, std::string_view& name, int& index) {
  name = segment;
  index = 0;
  const size_t hash = segment.rfind('#');
  if (hash == std::string_view::npos) return;
  int number = 0;
  const auto digits = segment.substr(hash + 1);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Without a whole number of 2 or more after the last "#", the full segment stays the name with
  // index 0, so "Cup#1", "Cup#" and "Cup#2b" are plain names.
  if (ec != std::errc() || end != digits.data() + digits.size() || number < 2) return;
  name = segment.substr(0, hash);
  index = number - 1;
}

std::vector<std::string_view> split(std::string_view path) {
  std::vector<std::string_view> out;
  size_t start = 0;
  // The <= lets a trailing "/" give a last empty segment: "A/" becomes {"A", ""}. The pieces are
  // views into the path, whose text must outlive them.
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string_view::npos ? path.size() : slash;
    out.push_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return out;
}

std::string segment(const std::string& name, int occurrence) {
  return occurrence == 0 ? name : name + "#" + std::to_string(occurrence + 1);
}

std::string of(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  if (!parent) return segmentAmong(object, object.world().rootObjects());
  return of(parent->gameObject()) + "/" + segmentAmong(object, childrenOf(parent->gameObject()));
}

GameObject* resolveBelow(GameObject& from, std::string_view path) {
  GameObject* current = &from;
  // Splitting "" gives one empty segment, which would look for a child without a name.
  if (path.empty()) return current;
  for (std::string_view segment : split(path)) {
    current = pick(childrenOf(*current), segment);
    if (!current) return nullptr;
  }
  return current;
}

GameObject* resolve(const World& world, std::string_view path) { return resolveAmong(world.rootObjects(), path); }

GameObject* resolveAmong(const std::vector<GameObject*>& roots, std::string_view path) {
  const auto segments = split(path);
  if (segments.empty()) return nullptr;
  GameObject* current = pick(roots, segments.front());
  for (size_t i = 1; current && i < segments.size(); ++i) current = pick(childrenOf(*current), segments[i]);
  return current;
}

}  // namespace mh::ObjectPath
