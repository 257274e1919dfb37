#include "platform/render/AtlasPlan.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mh {

namespace {

int roundUp(int value, int step) { return (value + step - 1) / step * step; }

// The top edge of what a page holds so far, as runs of equal height from the left: each picture
// goes where its bottom would sit lowest (leftmost among equals), resting on the highest run
// below it.
class Skyline {
 public:
  explicit Skyline(int width) : runs_{{0, width, 0}} {}

  // The place for a picture, or false when it would not fit under `maxHeight`.
  bool find(int width, int height, int maxHeight, int& x, int& y) const {
    int bestY = maxHeight + 1, bestX = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
      const int left = runs_[i].x;
      if (left + width > pageWidth()) break;
      int top = 0;
      for (std::size_t j = i; j < runs_.size() && runs_[j].x < left + width; ++j) top = std::max(top, runs_[j].y);
      if (top + height <= maxHeight && top < bestY) {
        bestY = top;
        bestX = left;
      }
    }
    if (bestY > maxHeight) return false;
    x = bestX;
    y = bestY;
    return true;
  }

  void add(int x, int width, int top) {
    std::vector<Run> next;
    for (const Run& r : runs_) {
      if (r.x + r.width <= x || r.x >= x + width) {
        next.push_back(r);
        continue;
      }
      if (r.x < x) next.push_back({r.x, x - r.x, r.y});
      if (r.x + r.width > x + width) next.push_back({x + width, r.x + r.width - x - width, r.y});
    }
    next.push_back({x, width, top});
    std::sort(next.begin(), next.end(), [](const Run& a, const Run& b) { return a.x < b.x; });
    // Neighbours of one height become one run.
    runs_.clear();
    for (const Run& r : next)
      if (!runs_.empty() && runs_.back().y == r.y) runs_.back().width += r.width;
      else runs_.push_back(r);
  }

  int height() const {
    int h = 0;
    for (const Run& r : runs_) h = std::max(h, r.y);
    return h;
  }

 private:
  struct Run {
    int x, width, y;
  };
  int pageWidth() const { return runs_.back().x + runs_.back().width; }
  std::vector<Run> runs_;
};

}  // namespace

namespace {

// The plan at one page width.
AtlasPlan planAt(const std::vector<AtlasSize>& sizes, const std::vector<std::size_t>& order, int width, int maxSide) {
  AtlasPlan plan;
  plan.places.resize(sizes.size());
  Skyline page(width);
  auto closePage = [&] { plan.pages.push_back({width, std::max(1, roundUp(page.height(), 4))}); };
  for (std::size_t i : order) {
    int x = 0, y = 0;
    if (!page.find(sizes[i].width, sizes[i].height, maxSide, x, y)) {
      closePage();
      page = Skyline(width);
      page.find(sizes[i].width, sizes[i].height, maxSide, x, y);
    }
    plan.places[i] = {static_cast<int>(plan.pages.size()), x, y};
    page.add(x, sizes[i].width, y + sizes[i].height);
  }
  closePage();
  return plan;
}

}  // namespace

AtlasPlan planAtlas(const std::vector<AtlasSize>& sizes, int maxSide) {
  if (sizes.empty()) return {};
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return sizes[a].height != sizes[b].height ? sizes[a].height > sizes[b].height : sizes[a].width > sizes[b].width;
  });
  double area = 0;
  int widest = 0;
  for (const AtlasSize& s : sizes) {
    area += static_cast<double>(s.width) * s.height;
    widest = std::max(widest, s.width);
  }
  // About square, with a little room for what does not fit tight; wider (up to the largest side)
  // while the batch would spill onto a second page, as every page more is a texture switch more.
  int width = std::min(maxSide, roundUp(std::max(widest, static_cast<int>(std::ceil(std::sqrt(area * 1.08)))), 16));
  AtlasPlan plan = planAt(sizes, order, width, maxSide);
  while (plan.pages.size() > 1 && width < maxSide) {
    width = std::min(maxSide, roundUp(width + width / 8, 16));
    plan = planAt(sizes, order, width, maxSide);
  }
  return plan;
}

}  // namespace mh
