#pragma once
// The objects of a described tree found by path before (or while) they exist: one look per path
// segment, and each object's path rebuilt on demand for messages, so no object stores a path
// that grows with its depth. The scene loader checks and sets references through it.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/SceneDescription.h"

namespace mh {

class DescriptionIndex {
 public:
  // Adds a root (a scene's objects in order, or a template's root alone) and everything below.
  void addRoot(const ObjectDescription& root);
  // The object at `path` ("Kitchen/Shelf/Point1", "Cup#2") below `from`, or from the roots when
  // `from` is null; an empty path is `from` itself. Null when there is none.
  const ObjectDescription* find(std::string_view path, const ObjectDescription* from) const;
  // The object's path from its root, as references write it.
  std::string pathOf(const ObjectDescription& o) const;

 private:
  struct Key {
    const ObjectDescription* parent;
    std::string_view name;
    int occurrence;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::string_view>()(k.name) ^ (std::hash<const void*>()(k.parent) * 31u) ^
             (static_cast<std::size_t>(k.occurrence) * 1000003u);
    }
  };
  struct Place {
    const ObjectDescription* parent;
    int occurrence;
  };
  void addBelow(const ObjectDescription& parent);

  std::unordered_map<Key, const ObjectDescription*, KeyHash> byKey_;
  std::unordered_map<const ObjectDescription*, Place> places_;
  std::map<std::string, int, std::less<>> rootNames_;
};

}  // namespace mh
