#include "platform/scene/ObjectPath.h"

#include <charconv>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace mh::ObjectPath {

namespace {

template <class Range>
std::string segmentFor(const GameObject& object, const Range& siblings) {
  int sameBefore = 0;
  for (const auto* s : siblings) {
    const GameObject& sibling = s->gameObject();
    if (&sibling == &object) break;
    if (sibling.name() == object.name()) ++sameBefore;
  }
  return sameBefore == 0 ? object.name() : object.name() + "#" + std::to_string(sameBefore + 1);
}

struct RootView {
  const GameObject* object;
  const GameObject& gameObject() const { return *object; }
};

template <class Candidates>
GameObject* pick(const Candidates& candidates, std::string_view segment) {
  std::string_view name;
  int index = 0;
  parseSegment(segment, name, index);
  for (GameObject* c : candidates) {
    if (c->name() != name) continue;
    if (index-- == 0) return c;
  }
  return nullptr;
}

std::vector<GameObject*> childrenOf(GameObject& o) {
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
  if (ec != std::errc() || end != digits.data() + digits.size() || number < 2) return;
  name = segment.substr(0, hash);
  index = number - 1;
}

std::vector<std::string_view> split(std::string_view path) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string_view::npos ? path.size() : slash;
    out.push_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return out;
}

std::string of(const GameObject& object) {
  std::string segment;
  if (const Transform* parent = object.transform().parent()) {
    segment = segmentFor(object, parent->children());
    return of(parent->gameObject()) + "/" + segment;
  }
  std::vector<RootView> roots;
  for (GameObject* r : object.world().rootObjects()) roots.push_back({r});
  std::vector<const RootView*> views;
  for (const RootView& r : roots) views.push_back(&r);
  return segmentFor(object, views);
}

GameObject* resolveBelow(GameObject& from, std::string_view path) {
  GameObject* current = &from;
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
