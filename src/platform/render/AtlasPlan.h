#pragma once
// Where a batch of pictures goes in atlas pages: tallest first, left to right on shelves, in
// pages no larger than they must be and no side longer than the largest texture allowed. Plain
// planning, so the drawing backend only copies pixels where it says.
#include <vector>

namespace mh {

struct AtlasSize {
  int width = 0;
  int height = 0;
};

struct AtlasPlace {
  int page = 0;  // index into AtlasPlan::pages
  int x = 0;
  int y = 0;
};

struct AtlasPlan {
  std::vector<AtlasSize> pages;
  std::vector<AtlasPlace> places;  // one per size asked, in the same order
};

// Every size must fit within maxSide; pages are about square, so a batch of small pictures
// fills one page before another is begun.
AtlasPlan planAtlas(const std::vector<AtlasSize>& sizes, int maxSide);

}  // namespace mh
