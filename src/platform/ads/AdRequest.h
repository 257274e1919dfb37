#pragma once
// One ad request: the keywords the ad should fit and the extras passed on to the ad network
// (for instance "npa" = "1": show only non-personalised ads). Every load takes a fresh one.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

class AdRequest {
 public:
  // Adds a keyword once; asking again for the same keyword changes nothing.
  AdRequest& addKeyword(std::string keyword);
  // Sets an extra; a later value for the same key replaces the earlier one.
  AdRequest& addExtra(std::string key, std::string value);

  const std::vector<std::string>& keywords() const { return keywords_; }
  const std::map<std::string, std::string, std::less<>>& extras() const { return extras_; }
  // The extra's value, or nothing when the request does not carry it.
  std::optional<std::string> extra(std::string_view key) const;

  friend bool operator==(const AdRequest&, const AdRequest&) = default;

 private:
  std::vector<std::string> keywords_;
  std::map<std::string, std::string, std::less<>> extras_;
};

}  // namespace mh
