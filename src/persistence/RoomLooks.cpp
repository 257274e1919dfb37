/*
 * Keeps track of which things in a room have a choice of looks, and moves those looks to and from
 * a LooksRecord keyed by object path. collect builds the list of keepers that the other methods
 * work from, so it comes first. record reads the looks now shown, mismatch tests a loaded record
 * against the room without changing it, and show applies one.
 */
#include "persistence/RoomLooks.h"

#include <algorithm>
#include <unordered_set>

#include "characters/BedSheetChanger.h"
#include "objects/ClothAttacherObjects.h"
#include "persistence/LooksJson.h"
#include "platform/scene/ObjectPath.h"

namespace mh {

// Starts afresh on each call, so keepers of an earlier collection do not linger. The order of the
// saved list becomes the order of the record.
void RoomLooks::collect(const std::vector<Ref<Interactable>>& saved) {
  keepers_.clear();
  byPath_.clear();
  for (const Ref<Interactable>& item : saved) {
    Interactable* thing = item.get();
    if (!thing) continue;
    Keeper keeper;
    if (auto* cloth = dynamic_cast<ClothAttacherObjects*>(thing)) {
      keeper.cloth = cloth->ref<ClothAttacherObjects>();
      keeper.looks = static_cast<int>(cloth->arrayOfFoldedTextures.size());
      keeper.exchanges = true;
    } else if (auto* wearer = dynamic_cast<CharacterRelease*>(thing)) {
      keeper.wearer = wearer->ref<CharacterRelease>();
      keeper.looks = static_cast<int>(wearer->arrayOfDress.size());
      keeper.exchanges = dynamic_cast<BedSheetChanger*>(thing) != nullptr;
    }
    // Zero covers both a thing of neither kind and one whose list of looks is empty; neither has a
    // look to save.
    if (keeper.looks == 0) continue;
    keeper.path = ObjectPath::of(thing->gameObject());
    // A thing listed twice is one thing with one look.
    if (!byPath_.try_emplace(keeper.path, keepers_.size()).second) continue;
    // Lands at the index just stored in byPath_, which was the size of keepers_ before this push.
    // Anything that skips a thing must do so before the path is entered, or the two fall out of
    // step.
    keepers_.push_back(std::move(keeper));
  }
}

// Gives nothing when the thing is gone, or when a cloth's index lies outside the looks counted by
// collect.
std::optional<int> RoomLooks::shownBy(const Keeper& keeper) {
  if (const CharacterRelease* wearer = keeper.wearer.get()) return wearer->shownLook();
  if (const ClothAttacherObjects* cloth = keeper.cloth.get()) {
    const int held = cloth->currentIndexHolding;
    if (held >= 0 && held < keeper.looks) return held;
  }
  return std::nullopt;
}

LooksRecord RoomLooks::record() const {
  LooksRecord record;
  for (const Keeper& keeper : keepers_)
    if (const std::optional<int> shown = shownBy(keeper)) record.looks.push_back({keeper.path, *shown});
  return record;
}

// The checks run from cheap to costly: number of entries, then each entry, then the exchange as a
// whole. A record with fewer entries than keepers can still fit.
std::optional<std::string> RoomLooks::mismatch(const LooksRecord& record) const {
  if (record.looks.size() > keepers_.size())
    return std::to_string(record.looks.size()) + " looks for the " + std::to_string(keepers_.size()) +
           " things of the room that keep one";
  // Holds views into the record's own strings, which outlive it.
  std::unordered_set<std::string_view> seen;
  for (const SavedLook& saved : record.looks) {
    if (!seen.insert(saved.path).second) return quotedPath(saved.path) + " has two looks";
    if (std::optional<std::string> wrong = entryMismatch(saved)) return wrong;
  }
  return exchangeMismatch(record);
}

// Valid looks run from 0 to one less than the keeper's count. The comparison is made on the 64-bit
// value, so a huge number is refused and not cut down to a valid one.
std::optional<std::string> RoomLooks::entryMismatch(const SavedLook& saved) const {
  const auto found = byPath_.find(saved.path);
  if (found == byPath_.end()) return "no thing of the room that keeps a look is at " + quotedPath(saved.path);
  const Keeper& keeper = keepers_[found->second];
  if (saved.look < 0 || saved.look >= keeper.looks)
    return "look " + std::to_string(saved.look) + " of " + quotedPath(saved.path) + " is not one of its " +
           std::to_string(keeper.looks);
  return std::nullopt;
}

std::optional<std::string> RoomLooks::exchangeMismatch(const LooksRecord& record) const {
  // A cloth only ever swaps its pattern with a sheet's, so the room holds the patterns it was laid
  // out with, however often they changed places: a record with two of one pattern and none of
  // another is not one this room left.
  std::unordered_map<std::string_view, std::int64_t> lookOf;
  for (const SavedLook& saved : record.looks) lookOf.emplace(saved.path, saved.look);
  // Sorting both lists makes the comparison ignore who holds what. If the room shows 0, 1, 2, a
  // record of 1, 0, 2 sorts to the same list and fits, while 1, 1, 2 does not.
  std::vector<std::int64_t> now, saved;
  for (const Keeper& keeper : keepers_) {
    if (!keeper.exchanges) continue;
    const std::optional<int> shown = shownBy(keeper);
    if (shown) now.push_back(*shown);
    const auto entry = lookOf.find(keeper.path);
    // A keeper the record leaves out counts with the look it shows now, since show would leave it
    // alone.
    if (entry != lookOf.end()) saved.push_back(entry->second);
    else if (shown) saved.push_back(*shown);
  }
  std::sort(now.begin(), now.end());
  std::sort(saved.begin(), saved.end());
  if (now == saved) return std::nullopt;
  return "the patterns of the sheets and folded cloths are not the room's own patterns exchanged among them";
}

// Entries that name no keeper or hold a look out of range are passed over, so this does not report
// a bad record; mismatch does that, and has to be asked beforehand.
void RoomLooks::show(const LooksRecord& record) {
  for (const SavedLook& saved : record.looks) {
    const auto found = byPath_.find(saved.path);
    if (found == byPath_.end()) continue;
    const Keeper& keeper = keepers_[found->second];
    // A look already shown is not applied again. When shownBy has no answer the comparison is
    // unequal, so the saved look is still applied if the thing exists.
    if (saved.look < 0 || saved.look >= keeper.looks || shownBy(keeper) == saved.look) continue;
    // The range check above bounds the value by an int, so the narrowing loses nothing.
    const int look = static_cast<int>(saved.look);
    if (CharacterRelease* wearer = keeper.wearer.get()) wearer->ShowLook(look);
    else if (ClothAttacherObjects* cloth = keeper.cloth.get()) cloth->HoldPattern(look);
  }
}

}  // namespace mh
