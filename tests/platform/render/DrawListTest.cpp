// The draw list's sort against a plain stable sort by key, over frames whose keys change in
// part, all at once or not at all (the list tries last frame's order first).
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace mh {
namespace {

std::vector<DrawSortKey> sortedByReference(std::vector<DrawSortKey> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const DrawSortKey& a, const DrawSortKey& b) {
    return std::tie(a.layer, a.order, b.z, a.serial) < std::tie(b.layer, b.order, a.z, b.serial);
  });
  return keys;
}

void expectSortedLike(DrawList& list, const std::vector<DrawSortKey>& keys, const char* frame) {
  list.clear();
  static constexpr Vec2 kCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const DrawSortKey& k : keys) list.addQuad(k, nullptr, kCorners, kCorners, Color{});
  list.sort();
  const std::vector<DrawSortKey> expected = sortedByReference(keys);
  ASSERT_EQ(list.items().size(), expected.size()) << frame;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const DrawSortKey& got = list.items()[i].key;
    EXPECT_TRUE(got.layer == expected[i].layer && got.order == expected[i].order && got.z == expected[i].z &&
                got.serial == expected[i].serial)
        << frame << ", place " << i;
  }
}

TEST(DrawList, SortsStablyByLayerOrderFartherFirstThenSerialFrameAfterFrame) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> small(0, 3);
  std::vector<DrawSortKey> keys;
  for (unsigned long i = 0; i < 300; ++i)  // many ties, so stability shows
    keys.push_back({small(random), small(random) - 1, static_cast<float>(small(random)), i % 40});
  DrawList list;
  expectSortedLike(list, keys, "first frame");
  expectSortedLike(list, keys, "the same again");
  keys[17].order = 9;
  keys[250].layer = 0;
  expectSortedLike(list, keys, "two keys changed");
  std::reverse(keys.begin(), keys.end());
  expectSortedLike(list, keys, "added the other way round");
  keys.pop_back();
  keys[3].z = std::numeric_limits<float>::quiet_NaN();
  list.clear();
  static constexpr Vec2 kCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const DrawSortKey& k : keys) list.addQuad(k, nullptr, kCorners, kCorners, Color{});
  list.sort();  // a z beyond a float sorts somewhere without breaking the sort
  EXPECT_EQ(list.items().size(), keys.size());
}

}  // namespace
}  // namespace mh
