// Atlas planning: every picture inside its page and none over another, pages no larger than
// allowed and not much larger than what they hold, the same plan for the same batch.
#include "platform/render/AtlasPlan.h"

#include <gtest/gtest.h>

#include <random>

namespace mh {
namespace {

// The rules any plan must keep, whatever the packing: one place for each size, in the same order,
// pages within the limit, pictures inside their page and no two overlapping. A failed ASSERT
// leaves only this helper, not the test that called it.
void expectSound(const std::vector<AtlasSize>& sizes, const AtlasPlan& plan, int maxSide) {
  ASSERT_EQ(plan.places.size(), sizes.size());
  for (const AtlasSize& page : plan.pages) {
    EXPECT_LE(page.width, maxSide);
    EXPECT_LE(page.height, maxSide);
  }
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const AtlasPlace& a = plan.places[i];
    // A negative page number turns into a huge unsigned one here and fails too, before it can be
    // used as an index.
    ASSERT_LT(static_cast<std::size_t>(a.page), plan.pages.size());
    const AtlasSize& page = plan.pages[static_cast<std::size_t>(a.page)];
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + sizes[i].width <= page.width && a.y + sizes[i].height <= page.height) << i;
    for (std::size_t j = 0; j < i; ++j) {
      const AtlasPlace& b = plan.places[j];
      // Two pictures are apart if one ends at or before the other's start on either axis; touching
      // edges are allowed.
      const bool apart = a.page != b.page || a.x + sizes[i].width <= b.x || b.x + sizes[j].width <= a.x ||
                         a.y + sizes[i].height <= b.y || b.y + sizes[j].height <= a.y;
      EXPECT_TRUE(apart) << i << " lies over " << j;
    }
  }
}

TEST(AtlasPlan, ARoomOfPicturesFillsOneTightPage) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> side(20, 400);
  std::vector<AtlasSize> sizes;
  double area = 0;
  for (int i = 0; i < 60; ++i) {
    sizes.push_back({side(random), side(random)});
    area += static_cast<double>(sizes.back().width) * sizes.back().height;
  }
  const AtlasPlan plan = planAtlas(sizes, 2048);
  expectSound(sizes, plan, 2048);
  ASSERT_EQ(plan.pages.size(), 1u);
  const double pageArea = static_cast<double>(plan.pages[0].width) * plan.pages[0].height;
  // Sides average about 210, so 60 pictures cover some 2.6 million pixels, about 63% of a full
  // 2048 square. Passing therefore takes a page cut down to its contents.
  EXPECT_GT(area / pageArea, 0.75) << "the page holds little but its pictures";
  const AtlasPlan again = planAtlas(sizes, 2048);
  for (std::size_t i = 0; i < sizes.size(); ++i)
    EXPECT_TRUE(again.places[i].x == plan.places[i].x && again.places[i].y == plan.places[i].y);
}

TEST(AtlasPlan, MoreThanAPageHoldsGoesOnFurtherPagesAndEdgeCasesFit) {
  std::vector<AtlasSize> sizes(40, AtlasSize{300, 300});  // 36 fit a 2048 page at most
  sizes.push_back({2048, 10});                          // as wide as a page
  sizes.push_back({1, 1});
  const AtlasPlan plan = planAtlas(sizes, 2048);
  expectSound(sizes, plan, 2048);
  // Six pictures of 300 fit along a side, since seven need 2100, so 40 cannot share one page.
  EXPECT_GE(plan.pages.size(), 2u);
  // An empty batch gives no page at all, not an empty one.
  EXPECT_TRUE(planAtlas({}, 2048).pages.empty());
  const AtlasPlan one = planAtlas({{5, 7}}, 2048);
  ASSERT_EQ(one.pages.size(), 1u);
  EXPECT_GE(one.pages[0].width, 5);
  EXPECT_GE(one.pages[0].height, 7);
}

}  // namespace
}  // namespace mh
