/*
 * Fills and reads one ad request; both adders return the request itself, so calls can be chained.
 */
#include "platform/ads/AdRequest.h"

#include <algorithm>

namespace mh {

AdRequest& AdRequest::addKeyword(std::string keyword) {
  if (std::find(keywords_.begin(), keywords_.end(), keyword) == keywords_.end()) keywords_.push_back(std::move(keyword));
  return *this;
}

AdRequest& AdRequest::addExtra(std::string key, std::string value) {
  extras_.insert_or_assign(std::move(key), std::move(value));
  return *this;
}

std::optional<std::string> AdRequest::extra(std::string_view key) const {
  // The map's std::less<> compares strings with views directly, so no temporary string is built.
  const auto it = extras_.find(key);
  if (it == extras_.end()) return std::nullopt;
  return it->second;
}

}  // namespace mh
