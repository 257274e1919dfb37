#pragma once
// The things of a room whose look comes back on the next visit: every thing the saver keeps that
// has looks to choose from (a character's outfits, a bed sheet's patterns, a folded cloth's
// patterns). Each is known by its path as the room's scene builds it, which stays the same from
// visit to visit, where a character carried onto a chair has another path by the time the room
// is left.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "persistence/LooksRecord.h"
#include "platform/scene/Ref.h"

namespace mh {

class CharacterRelease;
class ClothAttacherObjects;
class Interactable;

class RoomLooks {
 public:
  // Takes the things of `saved` that have looks, with their paths as they stand now: call it
  // before anything has moved (the saver does when it wakes).
  void collect(const std::vector<Ref<Interactable>>& saved);
  bool empty() const { return keepers_.empty(); }

  // The look each thing shows now (a thing that shows none is left out).
  LooksRecord record() const;
  // Why `record` cannot be shown in this room, for the log; none when it can.
  std::optional<std::string> mismatch(const LooksRecord& record) const;
  // Shows the looks of a record that fits, as the child's changes left them but without their
  // sounds or sparkles; a thing that already shows its look is left as it is.
  void show(const LooksRecord& record);

 private:
  struct Keeper {
    std::string path;
    Ref<CharacterRelease> wearer;     // a character or a bed sheet
    Ref<ClothAttacherObjects> cloth;  // or else a folded cloth
    int looks = 0;
    bool exchanges = false;  // a sheet or a cloth, which only ever swap patterns with each other
  };

  static std::optional<int> shownBy(const Keeper& keeper);
  std::optional<std::string> entryMismatch(const SavedLook& saved) const;
  std::optional<std::string> exchangeMismatch(const LooksRecord& record) const;

  std::vector<Keeper> keepers_;
  std::unordered_map<std::string, std::size_t> byPath_;
};

}  // namespace mh
